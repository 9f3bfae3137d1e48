// Finding and starting the desktop's spreadsheet application, against stand-in programs on a
// PATH of our own.
#include "desktop/spreadsheet_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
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
  void failedStartLeavesItsReason();

 private:
  void AddProgram(const QString& name, const QByteArray& script);

  std::unique_ptr<QTemporaryDir> binFolder_;
  QDir bin_;
  QByteArray path_;
  RecordingLog log_;
};

void SpreadsheetApplicationTest::init() {
  log_.reasons.clear();
  binFolder_ = std::make_unique<QTemporaryDir>();
  bin_.setPath(binFolder_->path());
  path_ = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin_.path()));
}

void SpreadsheetApplicationTest::cleanup() { qputenv("PATH", path_); }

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
  const QString file = bin_.filePath("工作簿 1 $(touch pwned); `touch pwned`.xlsx");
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
  QDir(info.filePath()).removeRecursively();
  QDir(QString::fromStdString(second->string())).removeRecursively();
}

void SpreadsheetApplicationTest::failedStartLeavesItsReason() {
  desktop::SpreadsheetApplication desktop(log_);
  const std::string missing = bin_.filePath("no-such-program").toStdString();
  QVERIFY(!desktop.Open({{missing, "-n"}}, bin_.filePath("a.xlsx").toStdString()));
  QCOMPARE(log_.reasons.size(), 1u);
  QVERIFY(log_.Mentions("Starting " + missing + ": "));
}

QTEST_GUILESS_MAIN(SpreadsheetApplicationTest)
#include "spreadsheet_application_test.moc"
