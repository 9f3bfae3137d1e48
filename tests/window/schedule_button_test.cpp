// The schedule button of the real window, pressed offscreen: the web page first, the status text
// painted while the sheet is filled, the workbook handed to the spreadsheet application, and the
// title line back at the end. The workbook is kept where SCHEDULE_WORKBOOK names, for readers we
// did not write to check.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "fake_desktop_services.h"
#include "form1.h"
#include "in_process_spreadsheet.h"
#include "xlsx_writer.h"

namespace {

const QString kStatus = QStringLiteral("正在生成还款表，请稍候……");

// A spreadsheet application that notes what the window looks like when the workbook reaches it.
class WatchingSpreadsheet final : public sheet::SpreadsheetDesktop {
 public:
  WatchingSpreadsheet(FakeDesktopServices& desktop, Form1*& form)
      : desktop_(desktop), form_(form) {}

  std::optional<sheet::SpreadsheetProgram> FindProgram() override {
    return sheet::SpreadsheetProgram{{"spreadsheet"}};
  }
  std::optional<std::filesystem::path> MakePrivateFolder() override {
    return std::filesystem::path(folder.path().toStdString());
  }
  bool Open(const sheet::SpreadsheetProgram&, const std::filesystem::path& file) override {
    opened << QString::fromStdString(file.string());
    webPagesBeforeHandOver = desktop_.openedUrls.size();
    titleAtHandOver = form_->Label8->text();
    return true;
  }

  QTemporaryDir folder;
  QStringList opened;
  qsizetype webPagesBeforeHandOver = -1;
  QString titleAtHandOver;

 private:
  FakeDesktopServices& desktop_;
  Form1*& form_;
};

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

}  // namespace

class ScheduleButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void pressingTheButtonHandsOverTheSchedule();
};

void ScheduleButtonTest::pressingTheButtonHandsOverTheSchedule() {
  FakeDesktopServices desktop;
  Form1* formPointer = nullptr;
  WatchingSpreadsheet spreadsheetApplication(desktop, formPointer);
  sheet::InProcessAutomation spreadsheet(spreadsheetApplication, {}, sheet::WriteXlsx);
  Form1 form(desktop, spreadsheet, {});
  formPointer = &form;
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY(form.Command1->isEnabled());

  PaintWatcher watcher;
  form.Label8->installEventFilter(&watcher);
  QTest::mouseClick(form.Command1, Qt::LeftButton);

  QCOMPARE(desktop.openedUrls, QStringList({"https://www.varnelo.example/"}));
  QCOMPARE(spreadsheetApplication.webPagesBeforeHandOver, 1);
  QCOMPARE(spreadsheetApplication.titleAtHandOver, kStatus);
  QVERIFY(watcher.painted.contains(kStatus));
  QCOMPARE(form.Label8->text(), QString("10 万 1 年还款表"));
  QCOMPARE(spreadsheetApplication.opened.size(), 1);

  const QString workbook = spreadsheetApplication.opened.front();
  QFile file(workbook);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.read(2) == "PK");
  const QString keep = qEnvironmentVariable("SCHEDULE_WORKBOOK");
  if (!keep.isEmpty()) {
    QFile::remove(keep);
    QVERIFY(QFile::copy(workbook, keep));
  }
}

QTEST_MAIN(ScheduleButtonTest)
#include "schedule_button_test.moc"
