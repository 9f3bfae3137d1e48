// The start-up: its steps in order, the spreadsheet check with its message and greyed button,
// and the usage notes file beside the program.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "controls.h"
#include "desktop/platform_paths.h"
#include "desktop/system_charset.h"
#include "support/fake_automation.h"
#include "support/fake_desktop_services.h"
#include "support/recording_log.h"
#include "window/calculator_window.h"
#include "window/maker_web_address.h"

namespace {
const QString kNoSpreadsheet = QStringLiteral("您没有安装OFFICE中的EXCEL，不能使用生成还款表");
}

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutSpreadsheetTheMessageComesBeforeTheWindowAndGreysTheButton();
  void withSpreadsheetNothingIsSaidAndTheButtonWorks();
  void firstFiguresAndTitleLineAreReady();
  void usageNotesFileIsReplacedWhole();
  void linkInTheNotesPlaceIsReplacedNotFollowed_data();
  void linkInTheNotesPlaceIsReplacedNotFollowed();
  void notesThatCannotTakeTheirNameLeaveNothingBehind();
  void unwritableFolderIsPassedOverSilently();
  void aboutTextIsOurs();
  void notesAreEncodedForTheLocale();

 private:
  QByteArray UsageNotes(const FakeDesktopServices& desktop) const;
  RecordingLog log_;
};

QByteArray StartupTest::UsageNotes(const FakeDesktopServices& desktop) const {
  QFile file(QDir(desktop.programFolder).filePath("使用说明.txt"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StartupTest::withoutSpreadsheetTheMessageComesBeforeTheWindowAndGreysTheButton() {
  FakeDesktopServices desktop;
  FakeAutomation spreadsheet(false);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  bool notesWrittenBeforeProbe = false;
  spreadsheet.onProbe = [&] { notesWrittenBeforeProbe = !UsageNotes(desktop).isEmpty(); };
  struct {
    bool windowVisible = true;
    bool buttonEnabled = false;
    int terms = -1;
  } atNotice;
  desktop.onNotice = [&](QWidget* parent) {
    QCOMPARE(parent, &form);
    atNotice = {form.isVisible(), c.scheduleButton->isEnabled(), c.term->count()};
  };

  form.Load();
  QVERIFY(notesWrittenBeforeProbe);
  QCOMPARE(spreadsheet.probed, 1);
  QCOMPARE(spreadsheet.created, 0);
  QCOMPARE(desktop.notices, QStringList({kNoSpreadsheet}));
  QVERIFY(!atNotice.windowVisible);
  QVERIFY(atNotice.buttonEnabled);  // greyed only once the message is closed
  QCOMPARE(atNotice.terms, 0);      // the term list comes after the check
  QVERIFY(!c.scheduleButton->isEnabled());

  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY(!c.scheduleButton->isEnabled());
  QVERIFY(c.amount->isEnabled() && c.term->isEnabled() && c.rate->isEnabled());
}

void StartupTest::withSpreadsheetNothingIsSaidAndTheButtonWorks() {
  FakeDesktopServices desktop;
  FakeAutomation spreadsheet(true);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  form.Load();
  QCOMPARE(spreadsheet.probed, 1);
  QCOMPARE(spreadsheet.created, 0);
  QVERIFY(desktop.notices.isEmpty());
  QVERIFY(c.scheduleButton->isEnabled());
}

void StartupTest::firstFiguresAndTitleLineAreReady() {
  FakeDesktopServices desktop;
  FakeAutomation spreadsheet(false);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  form.Load();
  QCOMPARE(c.term->currentText(), QString("1年"));
  QCOMPARE(c.payment->text(), QString("8,533.73"));
  QCOMPARE(c.total->text(), QString("102404.81"));
  QCOMPARE(c.interest->text(), QString("2404.81"));
  QCOMPARE(c.titleLine->text(), QString("10 万 1 年还款表"));
  form.OpenMakerWebPage();
  QCOMPARE(desktop.openedUrls, QStringList({QString::fromUtf8(window::kMakerWebAddress)}));
}

void StartupTest::usageNotesFileIsReplacedWhole() {
  FakeDesktopServices desktop;
  FakeAutomation spreadsheet(true);
  {
    QFile edited(QDir(desktop.programFolder).filePath("使用说明.txt"));
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write(QByteArray(100000, 'x'));
  }
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  form.Load();

  const QByteArray notes = UsageNotes(desktop);
  QVERIFY(!notes.contains('x' + QByteArray(10, 'x')));
  QVERIFY(notes.endsWith("\r\n"));
  QCOMPARE(notes.count("\n"), notes.count("\r\n"));
  QString expected = c.aboutBox->toPlainText();
  expected.replace("\n", "\r\n");
  QCOMPARE(notes, desktop::EncodeForSystem(expected + "\r\n"));
}

void StartupTest::linkInTheNotesPlaceIsReplacedNotFollowed_data() {
  QTest::addColumn<bool>("symbolic");
  QTest::newRow("a link to a file of the user's") << true;
  // A property the notes keep, not a fault mended: a new file that takes the name by a rename
  // keeps it, as QSaveFile did before; writing into the file under the name would lose it.
  QTest::newRow("a file of the user's linked there too") << false;
}

// Where others can write into the program's folder, they can plant a link under the notes' name;
// the notes replace the link and leave what it leads to as it was.
void StartupTest::linkInTheNotesPlaceIsReplacedNotFollowed() {
  namespace fs = std::filesystem;
  QFETCH(bool, symbolic);
  FakeDesktopServices desktop;
  const QTemporaryDir elsewhere;
  const fs::path victim = desktop::FileSystemPath(elsewhere.filePath("own.txt"));
  std::ofstream(victim) << "the user's own";
  fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::perms perms = fs::status(victim).permissions();
  const fs::path notes =
      desktop::FileSystemPath(QDir(desktop.programFolder).filePath("使用说明.txt"));
  std::error_code linked;
  if (symbolic) {
    fs::create_symlink(victim, notes, linked);
  } else {
    fs::create_hard_link(victim, notes, linked);
  }
  if (linked) QSKIP(("No link can be made here: " + linked.message()).c_str());
  FakeAutomation spreadsheet(true);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  form.Load();

  std::ifstream kept(victim);
  QCOMPARE(std::string(std::istreambuf_iterator<char>(kept), {}), std::string("the user's own"));
  QCOMPARE(fs::status(victim).permissions(), perms);
  QVERIFY(!fs::is_symlink(notes));
  QCOMPARE(fs::hard_link_count(notes), 1u);
  QString expected = c.aboutBox->toPlainText();
  expected.replace("\n", "\r\n");
  QCOMPARE(UsageNotes(desktop), desktop::EncodeForSystem(expected + "\r\n"));
}

void StartupTest::notesThatCannotTakeTheirNameLeaveNothingBehind() {
  FakeDesktopServices desktop;
  const QDir folder(desktop.programFolder);
  QVERIFY(folder.mkdir("使用说明.txt"));
  FakeAutomation spreadsheet(true);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  form.Load();
  QVERIFY(log_.Mentions("使用说明.txt: "));
  QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList({"使用说明.txt"}));
}

void StartupTest::unwritableFolderIsPassedOverSilently() {
  FakeDesktopServices desktop;
  desktop.programFolder = desktop.folder.filePath("missing/folder");
  FakeAutomation spreadsheet(true);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  form.Load();
  QVERIFY(desktop.notices.isEmpty());
  QCOMPARE(spreadsheet.probed, 1);
  QCOMPARE(spreadsheet.created, 0);
  QCOMPARE(c.payment->text(), QString("8,533.73"));
  QVERIFY(log_.Mentions("使用说明.txt"));
}

void StartupTest::aboutTextIsOurs() {
  QFile resource(":/about.txt");
  QVERIFY(resource.open(QIODevice::ReadOnly));
  const QByteArray bytes = resource.readAll();
  QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));

  FakeDesktopServices desktop;
  FakeAutomation spreadsheet(true);
  window::CalculatorWindow form(desktop, spreadsheet, {}, log_);
  const Controls c(form);
  const QString about = c.aboutBox->toPlainText();
  QVERIFY(about.size() > 1500 && about.size() < 2100);
  QVERIFY(about.contains(QString::fromUtf8(window::kMakerWebAddress)));
  QVERIFY(about.contains("免费软件"));
  QVERIFY(about.contains("0.3675"));
}

void StartupTest::notesAreEncodedForTheLocale() {
#ifdef Q_OS_WIN
  QSKIP("Windows writes the notes in its ANSI code page, which the program's own test checks");
#endif
  QCOMPARE(desktop::EncodeAs("使用说明\r\n", "GB18030"),
           QByteArray("\xCA\xB9\xD3\xC3\xCB\xB5\xC3\xF7\r\n"));
  QCOMPARE(desktop::EncodeAs("使用说明", "UTF-8"), QString("使用说明").toUtf8());
  // A character set without Chinese would lose the text, so it stays UTF-8.
  QCOMPARE(desktop::EncodeAs("使用说明", "ANSI_X3.4-1968"), QString("使用说明").toUtf8());
  QCOMPARE(desktop::EncodeAs("使用说明", "no such set"), QString("使用说明").toUtf8());
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
