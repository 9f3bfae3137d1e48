// Finding and starting the desktop's spreadsheet application, against stand-in programs on a
// PATH of our own.
#include "desktop_spreadsheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class DesktopSpreadsheetTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void libreOfficeOnThePathIsFoundWithoutStartingIt();
  void nothingOnThePathFindsNothing();
  void fileIsHandedOverAsOneArgumentWithoutAShell();
  void privateFoldersAreTheUsersAloneAndNew();

 private:
  void AddProgram(const QString& name, const QByteArray& script);

  std::unique_ptr<QTemporaryDir> binFolder_;
  QDir bin_;
  QByteArray path_;
};

void DesktopSpreadsheetTest::init() {
  binFolder_ = std::make_unique<QTemporaryDir>();
  bin_.setPath(binFolder_->path());
  path_ = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin_.path()));
}

void DesktopSpreadsheetTest::cleanup() { qputenv("PATH", path_); }

void DesktopSpreadsheetTest::AddProgram(const QString& name, const QByteArray& script) {
  QFile program(bin_.filePath(name));
  QVERIFY(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n" + script);
  program.close();
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void DesktopSpreadsheetTest::libreOfficeOnThePathIsFoundWithoutStartingIt() {
  const QString started = bin_.filePath("started");
  AddProgram("soffice", "touch '" + started.toUtf8() + "'\n");
  const auto program = DesktopSpreadsheet().FindProgram();
  QVERIFY(program);
  QCOMPARE(program->command,
           (std::vector<std::string>{bin_.filePath("soffice").toStdString(), "-n"}));
  QVERIFY(!QFile::exists(started));
}

void DesktopSpreadsheetTest::nothingOnThePathFindsNothing() {
  QVERIFY(!DesktopSpreadsheet().FindProgram());
}

void DesktopSpreadsheetTest::fileIsHandedOverAsOneArgumentWithoutAShell() {
  const QString record = bin_.filePath("arguments");
  AddProgram("soffice",
             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n");
  DesktopSpreadsheet desktop;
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

void DesktopSpreadsheetTest::privateFoldersAreTheUsersAloneAndNew() {
  DesktopSpreadsheet desktop;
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

QTEST_GUILESS_MAIN(DesktopSpreadsheetTest)
#include "desktop_spreadsheet_test.moc"
