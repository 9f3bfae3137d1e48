// The folders of hand-overs: made private under the temporary folder, sealed once the file is in,
// and removed at a later start only where nothing but our own sealed file can be in them. Run as an
// ordinary user (tests/support/as_ordinary_user.sh), for whom a folder can be out of reach.
#include "desktop/hand_over_folders.h"

#include <unistd.h>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "refused_removal.h"
#include "support/recording_log.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class HandOverFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void madeFolderIsRemovedOnceItsDayIsOver();
  void onlyOldSealedFoldersOfOursHoldingOurFileGo();
  void folderWhoseFileCannotGoStaysWholeAndSealed();
  void sealingFailsWhereTheFolderIsNotOurs();

 private:
  // A folder of the name under the temporary folder, holding a handed-over file and any others
  // named, sealed and last changed `age` ago.
  fs::path Folder(const char* name, std::chrono::hours age, bool sealed = true,
                  const char* other = nullptr);
  static int RemoveOld(RecordingLog& log);

  std::unique_ptr<QTemporaryDir> temp_;
  fs::path root_;
  QByteArray tmpdir_;
};

void HandOverFoldersTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  root_ = temp_->path().toStdString();
  tmpdir_ = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp_->path().toUtf8());
}

void HandOverFoldersTest::cleanup() {
  qputenv("TMPDIR", tmpdir_);
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add);
    }
  }
}

fs::path HandOverFoldersTest::Folder(const char* name, std::chrono::hours age, bool sealed,
                                     const char* other) {
  const fs::path folder = root_ / name;
  fs::create_directory(folder);
  const fs::path file = folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  if (other) std::ofstream(folder / other) << "mine";
  RecordingLog log;
  if (sealed) desktop::SealHandOverFolder(file, log);
  fs::last_write_time(folder, fs::file_time_type::clock::now() - age);
  return folder;
}

int HandOverFoldersTest::RemoveOld(RecordingLog& log) {
  return desktop::RemoveHandOverFoldersSealedBefore(QDateTime::currentDateTime().addDays(-1), log);
}

void HandOverFoldersTest::madeFolderIsRemovedOnceItsDayIsOver() {
  RecordingLog log;
  const auto folder = desktop::MakeHandOverFolder(log);
  QVERIFY(folder);
  QCOMPARE(folder->parent_path(), root_);
  const fs::path file = *folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  QVERIFY(desktop::SealHandOverFolder(file, log));
  QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read);
  QCOMPARE(fs::status(*folder).permissions(), fs::perms::owner_read | fs::perms::owner_exec);

  QCOMPARE(RemoveOld(log), 0);  // its application may still be reading it
  QVERIFY(fs::exists(file));
  fs::last_write_time(*folder, fs::file_time_type::clock::now() - 25h);
  QCOMPARE(RemoveOld(log), 1);
  QVERIFY(!fs::exists(*folder));
  QVERIFY(log.reasons.empty());
}

void HandOverFoldersTest::onlyOldSealedFoldersOfOursHoldingOurFileGo() {
  const auto old = Folder("loan-schedule-Ab12Cd", 48h);
  const auto young = Folder("loan-schedule-Yy77Yy", 1h);
  // An earlier version's folder, whose file the user may have saved work into.
  const auto unsealed = Folder("loan-schedule-Wr1tab", 48h, false);
  // Opened again by its user, who may have put work of their own into it since.
  const auto reopened = Folder("loan-schedule-Reopen", 48h);
  fs::permissions(reopened, fs::perms::owner_write, fs::perm_options::add);
  const auto mixed = Folder("loan-schedule-Mixd01", 48h, true, "notes.txt");
  const auto shortName = Folder("loan-schedule-abc", 48h);
  const auto longName = Folder("loan-schedule-Ab12Cde", 48h);
  // The listing takes our prefix in any case; the name pattern only as we write it.
  const auto otherName = Folder("Loan-Schedule-Ab12Cd", 48h);
  // A link named as ours leads elsewhere: neither it nor what it leads to is touched.
  const auto elsewhere = Folder("elsewhere", 48h);
  const auto link = root_ / "loan-schedule-Link01";
  fs::create_directory_symlink(elsewhere, link);

  RecordingLog log;
  QCOMPARE(RemoveOld(log), 1);
  QVERIFY(!fs::exists(old));
  for (const auto& kept :
       {young, unsealed, reopened, mixed, shortName, longName, otherName, elsewhere}) {
    QVERIFY2(fs::exists(kept / "RepaymentSchedule.xlsx"), kept.c_str());
  }
  QVERIFY(fs::exists(mixed / "notes.txt"));
  QVERIFY(fs::is_symlink(link));
  QVERIFY(log.Mentions("Keeping " + mixed.string()));
}

void HandOverFoldersTest::folderWhoseFileCannotGoStaysWholeAndSealed() {
  const auto folder = Folder("loan-schedule-Held01", 48h);
  const auto file = folder / "RepaymentSchedule.xlsx";
  RecordingLog log;
  {
    const RefusedRemoval held(file);
    QCOMPARE(RemoveOld(log), 0);
  }
  QVERIFY(fs::exists(file));
  QVERIFY(log.Mentions("Removing " + file.string() + ", handed over before: it cannot be removed"));
  // Still one of ours, to be tried again at the next start.
  QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read);
  QCOMPARE(fs::status(folder).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
}

void HandOverFoldersTest::sealingFailsWhereTheFolderIsNotOurs() {
  // The temporary folder the test was started with, shared as /tmp is: anyone may add a file to it,
  // only its owner may change it.
  const fs::path shared = root_.parent_path();
  if (::geteuid() == 0 ||
      QFileInfo(QString::fromStdString(shared.string())).ownerId() == ::geteuid()) {
    QSKIP("The temporary folder would be sealed: the test runs as root or as its owner");
  }
  QTemporaryFile file(QString::fromStdString((shared / "RepaymentSchedule-XXXXXX.xlsx").string()));
  QVERIFY(file.open());
  const fs::path path = file.fileName().toStdString();
  RecordingLog log;
  QVERIFY(!desktop::SealHandOverFolder(path, log));
  const std::string reason = std::make_error_code(std::errc::operation_not_permitted).message();
  QVERIFY(log.Mentions("Making " + path.string() + " read-only: " + reason));
}

QTEST_GUILESS_MAIN(HandOverFoldersTest)
#include "hand_over_folders_test.moc"
