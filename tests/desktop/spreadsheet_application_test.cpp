// Finding and starting the desktop's spreadsheet application, against stand-in programs on a
// PATH of our own.
#include "desktop/spreadsheet_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/recording_log.h"

class SpreadsheetApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void libreOfficeOnThePathIsFoundWithoutStartingIt();
  void nothingOnThePathFindsNothing();
  void fileIsHandedOverAsOneArgumentWithoutAShell();
  void privateFoldersAreTheUsersAloneAndNew();
  void handedOverFileAndItsFolderAreReadOnly();
  void desktopIsFoundWhereItOpensWorkbooks_data();
  void desktopIsFoundWhereItOpensWorkbooks();
  void desktopOpensTheFileAsDoubleClicked();
  void failedStartLeavesItsReason();

 private:
  void AddProgram(const QString& name, const QByteArray& script);

  std::unique_ptr<QTemporaryDir> binFolder_;
  QDir bin_;
  QByteArray path_;
  QByteArray runtimeDir_;
  RecordingLog log_;
};

void SpreadsheetApplicationTest::init() {
  log_.reasons.clear();
  binFolder_ = std::make_unique<QTemporaryDir>();
  bin_.setPath(binFolder_->path());
  path_ = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin_.path()));
  // Private folders are made in the test's own folder, and go with it.
  runtimeDir_ = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(bin_.path()));
}

void SpreadsheetApplicationTest::cleanup() {
  qputenv("PATH", path_);
  qputenv("XDG_RUNTIME_DIR", runtimeDir_);
  // A folder sealed by a hand-over opens again, so that the test's folder can go.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(binFolder_->path().toStdString())) {
    if (entry.is_directory()) {
      std::filesystem::permissions(entry, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add);
    }
  }
}

void SpreadsheetApplicationTest::AddProgram(const QString& name, const QByteArray& script) {
  QFile program(bin_.filePath(name));
  QVERIFY(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n" + script);
  program.close();
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SpreadsheetApplicationTest::libreOfficeOnThePathIsFoundWithoutStartingIt() {
  const QString started = bin_.filePath("started");
  AddProgram("soffice", "touch '" + started.toUtf8() + "'\n");
  const auto program = desktop::SpreadsheetApplication(log_).FindProgram();
  QVERIFY(program);
  QCOMPARE(program->command,
           (std::vector<std::string>{bin_.filePath("soffice").toStdString(), "-n"}));
  QVERIFY(!QFile::exists(started));
}

void SpreadsheetApplicationTest::nothingOnThePathFindsNothing() {
  QVERIFY(!desktop::SpreadsheetApplication(log_).FindProgram());
}

void SpreadsheetApplicationTest::fileIsHandedOverAsOneArgumentWithoutAShell() {
  const QString record = bin_.filePath("arguments");
  AddProgram("soffice",
             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n");
  desktop::SpreadsheetApplication desktop(log_);
  const auto program = desktop.FindProgram();
  QVERIFY(program);
  QVERIFY(bin_.mkdir("handed"));
  const QString file = bin_.filePath("handed/工作簿 1 $(touch pwned); `touch pwned`.xlsx");
  std::ofstream(file.toStdString()) << "PK";
  QVERIFY(desktop.Open(*program, file.toStdString()));
  QTRY_VERIFY(QFile::exists(record) && QFile(record).size() > 0);
  QFile arguments(record);
  QVERIFY(arguments.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(arguments.readAll()), "-n\n" + file + "\n");
  QVERIFY(!QFile::exists(bin_.filePath("pwned")));
  QVERIFY(!QFile::exists("pwned"));
}

void SpreadsheetApplicationTest::privateFoldersAreTheUsersAloneAndNew() {
  desktop::SpreadsheetApplication desktop(log_);
  const auto first = desktop.MakePrivateFolder();
  const auto second = desktop.MakePrivateFolder();
  QVERIFY(first && second);
  QVERIFY(*first != *second);
  const QFileInfo info(QString::fromStdString(first->string()));
  QVERIFY(info.isDir());
  QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
           QFile::Permissions());
}

void SpreadsheetApplicationTest::handedOverFileAndItsFolderAreReadOnly() {
  const QString record = bin_.filePath("modes");
  AddProgram("soffice",
             "for a in \"$@\"; do f=$a; done\n/usr/bin/stat -c %a \"$f\" \"${f%/*}\" > '" +
                 record.toUtf8() + "'\n");
  desktop::SpreadsheetApplication desktop(log_);
  const auto program = desktop.FindProgram();
  const auto folder = desktop.MakePrivateFolder();
  QVERIFY(program && folder);
  const auto file = *folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  QVERIFY(desktop.Open(*program, file));
  QTRY_VERIFY(QFile::exists(record) && QFile(record).size() > 0);
  QFile modes(record);
  QVERIFY(modes.open(QIODevice::ReadOnly));
  // Only to be read, by the user alone: no Save lands in the temporary folder.
  QCOMPARE(modes.readAll(), QByteArray("400\n500\n"));
}

void SpreadsheetApplicationTest::desktopIsFoundWhereItOpensWorkbooks_data() {
  QTest::addColumn<QByteArray>("typesOpened");
  QTest::addColumn<bool>("xdgOpen");
  QTest::addColumn<bool>("found");
  const QByteArray sheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
  QTest::newRow("workbooks") << sheet << true << true;
  QTest::newRow("other files") << QByteArray("text/plain") << true << false;
  // Nothing could start the application the desktop names.
  QTest::newRow("workbooks without xdg-open") << sheet << false << false;
}

void SpreadsheetApplicationTest::desktopIsFoundWhereItOpensWorkbooks() {
  QFETCH(QByteArray, typesOpened);
  QFETCH(bool, xdgOpen);
  QFETCH(bool, found);
  AddProgram("xdg-mime", "for t in " + typesOpened +
                             "; do [ \"$3\" = \"$t\" ] && echo calc.desktop; done; exit 0\n");
  if (xdgOpen) AddProgram("xdg-open", "exit 0\n");
  const auto program = desktop::SpreadsheetApplication(log_).FindProgram();
  QCOMPARE(program.has_value(), found);
  if (!found) return;
  QVERIFY(program->command.empty());  // the desktop opens it as a double-clicked file
}

void SpreadsheetApplicationTest::desktopOpensTheFileAsDoubleClicked() {
  const QString record = bin_.filePath("arguments");
  AddProgram("xdg-open",
             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n");
  desktop::SpreadsheetApplication desktop(log_);
  const auto folder = desktop.MakePrivateFolder();
  QVERIFY(folder);
  const auto file = *folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  QVERIFY(desktop.Open({}, file));
  QTRY_VERIFY(QFile::exists(record) && QFile(record).size() > 0);
  QFile arguments(record);
  QVERIFY(arguments.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(arguments.readAll()), QString::fromStdString(file.string()) + "\n");
}

void SpreadsheetApplicationTest::failedStartLeavesItsReason() {
  desktop::SpreadsheetApplication desktop(log_);
  const auto folder = desktop.MakePrivateFolder();
  QVERIFY(folder);
  const auto file = *folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  const std::string missing = bin_.filePath("no-such-program").toStdString();
  QVERIFY(!desktop.Open({{missing, "-n"}}, file));
  QCOMPARE(log_.reasons.size(), 1u);
  QVERIFY(log_.Mentions("Starting " + missing + ": "));
}

QTEST_GUILESS_MAIN(SpreadsheetApplicationTest)
#include "spreadsheet_application_test.moc"
