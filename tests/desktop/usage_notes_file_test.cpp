// The usage notes as a file of the program's folder, which others may share: the permission bits
// of the notes it replaces are kept, whatever the umask of the user who writes them, the notes are
// on disk before they take their name, they go into no folder of another user's, and where they
// cannot take their name, the write fails with its reason and leaves nothing of its own behind.
#include "desktop/usage_notes_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "support/recording_log.h"
#include "synced_renames.h"

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class UsageNotesFileTest : public QObject {
  Q_OBJECT

 private slots:
  void notesKeepTheModeOfTheNotesTheyReplace_data();
  void notesKeepTheModeOfTheNotesTheyReplace();
  void notesAreOnDiskBeforeTheyTakeTheirName();
  void notesStayOutOfAnotherUsersFolder();
  void notesThatCannotTakeTheirNameLeaveNothingBeside();
};

void UsageNotesFileTest::notesKeepTheModeOfTheNotesTheyReplace_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("expected");
  // Other users of a shared program folder keep reading the notes after root writes them.
  QTest::newRow("notes others may read") << "file" << 0644 << 0644;
  QTest::newRow("notes the group may write") << "file" << 0660 << 0660;
  // Notes need no execute or set-id bit.
  QTest::newRow("notes with execute and set-id bits") << "file" << 04755 << 0644;
  QTest::newRow("no notes") << "none" << 0 << 0600;
  // Not the mode of a file a link there leads to, which is not replaced.
  QTest::newRow("a link to a file others may read") << "link" << 0644 << 0600;
  // Nor that of another user's file, put there to make the notes of whoever comes next writable
  // by all.
  QTest::newRow("another user's file others may write") << "another's" << 0666 << 0600;
}

void UsageNotesFileTest::notesKeepTheModeOfTheNotesTheyReplace() {
  QFETCH(QString, before);
  QFETCH(int, mode);
  QFETCH(int, expected);
  const QTemporaryDir folder;
  const fs::path notes = fs::path(folder.path().toStdString()) / "使用说明.txt";
  const fs::path elsewhere = fs::path(folder.path().toStdString()) / "elsewhere.txt";
  if (before == "another's" && ::geteuid() != 0) QSKIP("Only root can give a file to another");
  if (before != "none") {
    const fs::path file = before == "link" ? elsewhere : notes;
    std::ofstream(file) << "old notes";
    fs::permissions(file, static_cast<fs::perms>(mode));
    if (before == "another's") QCOMPARE(::chown(file.c_str(), kNobody, kNobody), 0);
    if (before == "link") fs::create_symlink(elsewhere, notes);
  }
  RecordingLog log;
  const mode_t umask = ::umask(077);
  const bool written = desktop::WriteUsageNotesFile(folder.path(), "使用说明", log);
  ::umask(umask);
  QVERIFY(written);
  struct stat status {};
  QCOMPARE(::lstat(notes.c_str(), &status), 0);
  QVERIFY(S_ISREG(status.st_mode));
  QCOMPARE(static_cast<int>(status.st_mode & 07777), expected);
}

void UsageNotesFileTest::notesAreOnDiskBeforeTheyTakeTheirName() {
  const QTemporaryDir folder;
  RecordingLog log;
  synced_renames::Forget();
  QVERIFY(desktop::WriteUsageNotesFile(folder.path(), "使用说明", log));
  QCOMPARE(synced_renames::Renames(), 1);
  QCOMPARE(synced_renames::RenamesOfUnsyncedFiles(), 0);
}

// Not even root leaves a file of its own in a folder of another user's.
void UsageNotesFileTest::notesStayOutOfAnotherUsersFolder() {
  if (::geteuid() != 0) QSKIP("Only root can write into a folder of another user's");
  const QTemporaryDir folder;
  QCOMPARE(::chown(folder.path().toLocal8Bit().constData(), kNobody, kNobody), 0);
  RecordingLog log;
  QVERIFY(!desktop::WriteUsageNotesFile(folder.path(), "使用说明", log));
  QVERIFY(log.Mentions(folder.path().toStdString() + " is not the user's"));
  QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A folder holding a file of the user's has the notes' name: it stays as it was, and the notes
// written to replace it do not stay beside it under another name.
void UsageNotesFileTest::notesThatCannotTakeTheirNameLeaveNothingBeside() {
  const QTemporaryDir folder;
  const fs::path notes = fs::path(folder.path().toStdString()) / "使用说明.txt";
  fs::create_directory(notes);
  std::ofstream(notes / "mine.txt") << "the user's own";
  RecordingLog log;
  QVERIFY(!desktop::WriteUsageNotesFile(folder.path(), "使用说明", log));
  const std::string said =
      "Writing " + notes.string() + ": " + std::generic_category().message(EISDIR);
  QVERIFY2(log.Mentions(said), said.c_str());
  QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList{"使用说明.txt"});
  QCOMPARE(QDir(QString::fromStdString(notes.string())).entryList(QDir::Files),
           QStringList{"mine.txt"});
}

QTEST_GUILESS_MAIN(UsageNotesFileTest)
#include "usage_notes_file_test.moc"
