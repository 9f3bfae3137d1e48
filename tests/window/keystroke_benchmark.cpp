// How long a keystroke in the rate field of the real window takes (offscreen): one character
// typed, then deleted, each until the three figures and the title line are written and the
// fields that changed are painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "controls.h"
#include "support/fake_automation.h"
#include "support/fake_desktop_services.h"
#include "support/recording_log.h"
#include "window/calculator_window.h"

namespace {

// Counts the paints of the controls it watches.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++painted;
    return false;
  }
  int painted = 0;
};

void KeystrokeInRate(benchmark::State& state) {
  FakeDesktopServices desktop;
  RecordingLog log;
  FakeAutomation spreadsheet(true);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log);
  form.Load();
  form.ShowCentred();
  if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("no window");
  const Controls c(form);
  PaintCounter counter;
  for (QLineEdit* figure : {c.payment, c.total, c.interest}) figure->installEventFilter(&counter);
  c.rate->setFocus();
  QTest::keyClick(c.rate, Qt::Key_End);
  QCoreApplication::processEvents();

  bool typing = true;
  for (auto _ : state) {
    const int before = counter.painted;
    QTest::keyClick(c.rate, typing ? Qt::Key_5 : Qt::Key_Backspace);
    QCoreApplication::processEvents();  // the paints of what changed
    if (counter.painted - before < 3) return state.SkipWithError("the figures were not painted");
    typing = !typing;
  }
  if (c.titleLine->text() != QStringLiteral("10 万 1 年还款表")) state.SkipWithError("no title");
}
BENCHMARK(KeystrokeInRate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
