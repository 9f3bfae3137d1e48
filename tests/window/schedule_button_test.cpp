// The schedule button of the real window, pressed offscreen: the web page first, the status text
// painted while the sheet is filled, the workbook handed to the spreadsheet application, and the
// title line back at the end; a step that fails on the way passes without a word; and where the
// workbook could not be written, a notice that it could not be opened and the reason in the
// program's log; after each, the wait cursor is gone. The workbook is kept where SCHEDULE_WORKBOOK
// names, for readers we did not write to check. While a press runs, what the user does is dropped,
// whether the window closes meanwhile or stays, a drag that entered before it among it; a close
// waits for its end, and the window goes on answering and painting while it waits as it may wait
// on Excel.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QMimeData>
#include <QtTest>
#include <chrono>
#include <fstream>

#include "controls.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_desktop_services.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_automation.h"
#include "window/calculator_window.h"
#include "window/program_log.h"
#ifdef _WIN32
#include <thread>

#include "sheet/excel/message_wait.h"
#include "support/window_asker.h"
#endif

namespace {

const QString kStatus = QStringLiteral("正在生成还款表，请稍候……");

// Notes each text the title line is painted with.
class PaintWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted << static_cast<QLabel*>(watched)->text();
    return false;
  }
  QStringList painted;
};

// A digit dragged over the amount field and dropped there, each step sent through the application
// as the platform hands it over at once (on Windows as a call into the window's thread, which COM
// may take while it waits on Excel).
class DigitDrag {
 public:
  explicit DigitDrag(QWidget* field) : field_(field) { digit_.setText(QStringLiteral("9")); }

  void Enter() {
    const QPoint at = field_->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &digit_, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field_, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &digit_, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field_, &move);
  }
  void Drop() {
    QDropEvent drop(field_->rect().center(), Qt::CopyAction, &digit_, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(field_, &drop);
  }

 private:
  QWidget* field_;
  QMimeData digit_;
};

// What a user does while a press runs: clicks into the amount field and types a digit, and clicks
// the schedule button again, as the platform brings it, into the queue; and asks the window to
// close where `closing`. And what comes at once: the drop of a digit dragged into the amount field,
// and an accessibility tool's press of the button, which clicks it a tenth of a second later.
void ActDuringThePress(QWidget& form, const Controls& c, bool closing, DigitDrag& drag) {
#ifdef _WIN32
  const auto window = reinterpret_cast<HWND>(form.winId());
  const auto click = [&](const QWidget* control) {
    const QPoint at = control->mapTo(&form, control->rect().center());
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x(), at.y()));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x(), at.y()));
  };
  click(c.amount);
  PostMessageW(window, WM_KEYDOWN, '9', 1);
  PostMessageW(window, WM_CHAR, '9', 1);
  PostMessageW(window, WM_KEYUP, '9', 0xC0000001);
  click(c.scheduleButton);
  if (closing) PostMessageW(window, WM_CLOSE, 0, 0);
#else
  const auto click = [](QWidget* control) {
    const QPointF at = control->rect().center();
    const QPointF global = control->mapToGlobal(at);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          control, new QMouseEvent(type, at, global, Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier));
    }
  };
  click(c.amount);
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QCoreApplication::postEvent(c.amount, new QKeyEvent(type, Qt::Key_9, Qt::NoModifier, "9"));
  }
  click(c.scheduleButton);
  if (closing) QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
#endif
  drag.Drop();
  QAccessible::queryAccessibleInterface(c.scheduleButton)
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
}

// What the program's log category says while it lives.
QStringList logged;
void KeepMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (QByteArray(context.category) == "loan.calculator") logged << message;
}

}  // namespace

class ScheduleButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void pressingTheButtonHandsOverTheSchedule();
  void aFailedStepOfAWorkbookHandedOverPassesWithoutAWord();
  void failedWriteOfTheWorkbookSaysSoAndLeavesItsReasonInTheLog();
  void inputDuringAPressIsDroppedAndTheButtonActsAgainAfterwards_data();
  void inputDuringAPressIsDroppedAndTheButtonActsAgainAfterwards();
};

void ScheduleButtonTest::pressingTheButtonHandsOverTheSchedule() {
  FakeDesktopServices desktop;
  FakeSpreadsheetDesktop spreadsheetApplication(true);
  window::ProgramLog log;
  sheet::xlsx::InProcessAutomation spreadsheet(spreadsheetApplication, sheet::xlsx::WriteXlsx, log);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log);
  const Controls c(form);
  qsizetype webPagesBeforeHandOver = -1;
  QString titleAtHandOver;
  spreadsheetApplication.onOpen = [&](const std::filesystem::path&) {
    webPagesBeforeHandOver = desktop.openedUrls.size();
    titleAtHandOver = c.titleLine->text();
  };
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY(c.scheduleButton->isEnabled());

  PaintWatcher watcher;
  c.titleLine->installEventFilter(&watcher);
  QTest::mouseClick(c.scheduleButton, Qt::LeftButton);

  QCOMPARE(desktop.openedUrls, QStringList({"https://www.varnelo.example/"}));
  QCOMPARE(webPagesBeforeHandOver, 1);
  QCOMPARE(titleAtHandOver, kStatus);
  QVERIFY(watcher.painted.contains(kStatus));
  QCOMPARE(c.titleLine->text(), QString("10 万 1 年还款表"));
  QCOMPARE(spreadsheetApplication.opened.size(), 1u);
  QVERIFY(desktop.notices.isEmpty());
  QVERIFY(!QApplication::overrideCursor());

  const auto workbook = spreadsheetApplication.opened.front().file;
  QFile file(QString::fromStdString(workbook.string()));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.read(2) == "PK");
  const QString keep = qEnvironmentVariable("SCHEDULE_WORKBOOK");
  if (!keep.isEmpty()) {
    QFile::remove(keep);
    QVERIFY(file.copy(keep));
  }
}

void ScheduleButtonTest::aFailedStepOfAWorkbookHandedOverPassesWithoutAWord() {
  FakeDesktopServices desktop;
  FakeSpreadsheetDesktop spreadsheetApplication(true);
  window::ProgramLog log;
  sheet::xlsx::InProcessAutomation inner(spreadsheetApplication, sheet::xlsx::WriteXlsx, log);
  RecordingAutomation spreadsheet(inner);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log);
  const Controls c(form);
  form.Load();
  // 10 万 behind so many zeros that the title repeating them is more than a cell holds.
  c.amount->setText(QString(32760, '0') + "10");
  QVERIFY(c.scheduleButton->isEnabled());
  QTest::mouseClick(c.scheduleButton, Qt::LeftButton);

  QCOMPARE(spreadsheetApplication.opened.size(), 1u);
  QVERIFY(spreadsheet.rendered);
  QVERIFY(!spreadsheet.rendered->sheets.front().Find(1, 1));
  QVERIFY(spreadsheet.rendered->sheets.front().Find(2, 4));
  QVERIFY(desktop.notices.isEmpty());
  QVERIFY(!QApplication::overrideCursor());
}

void ScheduleButtonTest::failedWriteOfTheWorkbookSaysSoAndLeavesItsReasonInTheLog() {
  QVERIFY(!window::programLog().isInfoEnabled());  // silent unless asked for
  QLoggingCategory::setFilterRules(QStringLiteral("loan.calculator.info=true"));
  logged.clear();
  const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);

  FakeDesktopServices desktop;
  FakeSpreadsheetDesktop spreadsheetApplication(true);
  // A file where the folder should be: the workbook cannot be created inside it.
  const QString notAFolder = desktop.folder.filePath("not-a-folder");
  std::ofstream(notAFolder.toStdString()) << "x";
  spreadsheetApplication.givenFolder = notAFolder.toStdString();
  window::ProgramLog log;
  sheet::xlsx::InProcessAutomation spreadsheet(spreadsheetApplication, sheet::xlsx::WriteXlsx, log);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log);
  const Controls c(form);
  form.Load();
  bool waitCursorAtNotice = true;
  desktop.onNotice = [&](QWidget*) {
    waitCursorAtNotice = QApplication::overrideCursor() != nullptr;
  };
  QTest::mouseClick(c.scheduleButton, Qt::LeftButton);

  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules(QString());
  QVERIFY(spreadsheetApplication.opened.empty());
  QCOMPARE(desktop.notices, QStringList({"还款表未能打开。"}));
  QVERIFY(!waitCursorAtNotice);
  QVERIFY(!QApplication::overrideCursor());
  QVERIFY2(logged.filter("Error creating output xlsx file").size() == 1,
           qPrintable(logged.join('\n')));
  QCOMPARE(c.titleLine->text(), QString("10 万 1 年还款表"));
}

void ScheduleButtonTest::inputDuringAPressIsDroppedAndTheButtonActsAgainAfterwards_data() {
  // Whether the window is asked to close during the press, and whether the digit's drag entered
  // the amount field before the press, which the field then took as its own.
  QTest::addColumn<bool>("closing");
  QTest::addColumn<bool>("dragEntersBefore");
  QTest::newRow("the window closed meanwhile") << true << false;
  // Input taken in after the press would reach a window that shows.
  QTest::newRow("the window left open") << false << false;
  QTest::newRow("a drag that entered before the press") << false << true;
}

void ScheduleButtonTest::inputDuringAPressIsDroppedAndTheButtonActsAgainAfterwards() {
  QFETCH(bool, closing);
  QFETCH(bool, dragEntersBefore);
  FakeDesktopServices desktop;
  FakeSpreadsheetDesktop spreadsheetApplication(true);
  window::ProgramLog log;
  sheet::xlsx::InProcessAutomation inner(
      spreadsheetApplication, [](const sheet::Workbook&, const auto&, auto&) { return true; }, log);
  RecordingAutomation spreadsheet(inner);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log);
  const Controls c(form);
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  DigitDrag drag(c.amount);
  if (dragEntersBefore) drag.Enter();
  int presses = 0;
  bool openWhileThePressRan = false;
#ifdef _WIN32
  WindowAsker::Answers answers;
#endif
  spreadsheet.fails = [&](const std::string& call) {
    if (call != "CreateApplication" || presses++ > 0) return false;
    if (!dragEntersBefore) drag.Enter();
    ActDuringThePress(form, c, closing, drag);
#ifdef _WIN32
    // As a busy Excel may keep the press waiting, and as Task Manager asks a window to close.
    const auto window = reinterpret_cast<HWND>(form.winId());
    WindowAsker asker(window);
    std::thread closer([window, closing] {
      DWORD_PTR result = 0;
      if (closing) SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &result);
    });
    sheet::excel::WaitAnsweringMessages(std::chrono::milliseconds(1000));
    closer.join();
    answers = asker.Stop();
#endif
    openWhileThePressRan = form.isVisible();
    return false;
  };
  QTest::mouseClick(c.scheduleButton, Qt::LeftButton);
  // Whatever the press left queued comes now, and the tool's click after it.
  QCoreApplication::processEvents();
  QTest::qWait(300);

  QCOMPARE(presses, 1);
  QCOMPARE(spreadsheetApplication.opened.size(), 1u);
  QCOMPARE(c.amount->text(), QString("10"));
  QVERIFY(openWhileThePressRan);
  QCOMPARE(form.isVisible(), !closing);
  QVERIFY(!QApplication::overrideCursor());
#ifdef _WIN32
  QVERIFY(answers.asked > 0);
  QCOMPARE(answers.unanswered, 0L);
  QCOMPARE(answers.unpainted, 0L);
#endif

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(c.scheduleButton, Qt::LeftButton);
  QCOMPARE(presses, 2);
  QCOMPARE(spreadsheetApplication.opened.size(), 2u);
}

QTEST_MAIN(ScheduleButtonTest)
#include "schedule_button_test.moc"
