// The sweep of old hand-overs that the program's start-up runs on Windows, in the user's own
// temporary folder, here one of the test's: an old sealed folder of ours goes; one made writable
// again, a young one, and one holding more than a workbook stay; and one whose removal Windows
// refuses, its workbook or the folder itself being in use, stays sealed, is not counted and is
// logged. Wine, run as root here, holds no read-only attribute against anyone and keeps a folder's
// only in its mode, which unsealing the folder changes for good; but it refuses to remove what
// another holds open without leave to delete it, as Windows does.
#include <windows.h>

#include <sddl.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/hand_over_folders.h"
#include "support/recording_log.h"
#include "support/saved_environment.h"

namespace fs = std::filesystem;

namespace {

bool IsReadOnly(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Whether a folder made read-only keeps its seal, as on Windows; Wine drops it.
bool FoldersKeepTheirSeal() {
  QTemporaryDir probe;
  const fs::path folder = probe.path().toStdWString();
  const bool kept =
      SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_READONLY) && IsReadOnly(folder);
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  return kept;
}

// Makes a folder read-only as Windows keeps it, in its attributes. Wine keeps that of a folder
// only in its mode, which a folder made without leave for its owner to write has: there the folder
// is made afresh so and what it held moved into it, which root, as the tests run, may do.
void SealFolder(const fs::path& folder) {
  if (SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_READONLY) && IsReadOnly(folder)) return;
  const fs::path aside = folder.wstring() + L"-aside";
  fs::rename(folder, aside);
  PSECURITY_DESCRIPTOR readAndList = nullptr;
  ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FRFX;;;OW)", SDDL_REVISION_1,
                                                       &readAndList, nullptr);
  SECURITY_ATTRIBUTES attributes{sizeof attributes, readAndList, FALSE};
  CreateDirectoryW(folder.c_str(), &attributes);
  LocalFree(readAndList);
  for (const auto& entry : fs::directory_iterator(aside)) {
    fs::rename(entry.path(), folder / entry.path().filename());
  }
  fs::remove(aside);
}

void SetLastWriteTime(const fs::path& folder, qint64 secondsAgo) {
  const HANDLE handle = CreateFileW(folder.c_str(), FILE_WRITE_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // In 100 ns from 1601, as Windows counts.
  const qint64 ticks = (QDateTime::currentSecsSinceEpoch() - secondsAgo + 11644473600LL) * 10000000;
  FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SetFileTime(handle, nullptr, nullptr, &time);
  CloseHandle(handle);
}

// While one lives, the file or folder is open in this program without leave to delete it, as an
// application holds the workbook it shows, or a folder it looks into, and Windows refuses to
// remove it.
class HeldOpen {
 public:
  explicit HeldOpen(const fs::path& path)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) qFatal("Opening %ls: %lu", path.c_str(), GetLastError());
  }
  ~HeldOpen() { CloseHandle(handle_); }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

 private:
  HANDLE handle_;
};

// Changes a sealed hand-over's folder as the row says; what it gives lives through the sweep.
using Plant = std::function<std::shared_ptr<void>(const fs::path& folder)>;

constexpr qint64 kHour = 3600;

}  // namespace

Q_DECLARE_METATYPE(Plant)

class HandOverFoldersWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void oldSealedFoldersOfOursGoUnlessTheyCannot_data();
  void oldSealedFoldersOfOursGoUnlessTheyCannot();

 private:
  std::optional<QTemporaryDir> temporary_;
  std::optional<SavedEnvironment> environment_;
};

// The user's temporary folder, where the hand-overs are, is the test's own.
void HandOverFoldersWindowsTest::init() {
  temporary_.emplace();
  QVERIFY(temporary_->isValid());
  environment_.emplace({"TMP", "TEMP"});
  for (const char* variable : {"TMP", "TEMP"}) {
    qputenv(variable, QDir::toNativeSeparators(temporary_->path()).toLocal8Bit());
  }
  QCOMPARE(QDir(QDir::tempPath()), QDir(temporary_->path()));
}

void HandOverFoldersWindowsTest::cleanup() {
  environment_.reset();
  temporary_.reset();
}

void HandOverFoldersWindowsTest::oldSealedFoldersOfOursGoUnlessTheyCannot_data() {
  QTest::addColumn<Plant>("plant");
  QTest::addColumn<qint64>("age");
  QTest::addColumn<bool>("removed");
  // Whether the workbook stays.
  QTest::addColumn<bool>("whole");
  // What the log says of the folder, FOLDER standing for it as the log spells it; nothing is
  // looked for where none is given.
  QTest::addColumn<QString>("said");
  const auto row = [](const char* name, const Plant& plant, qint64 age, bool removed, bool whole,
                      const QString& said = {}) {
    QTest::newRow(name) << plant << age << removed << whole << said;
  };
  const Plant nothing = [](const fs::path&) { return nullptr; };
  row("an old sealed hand-over", nothing, 48 * kHour, true, false);
  // Its application may still be reading it.
  row("a hand-over of an hour ago", nothing, kHour, false, true);
  // The user may have saved work of their own into it since.
  row(
      "an old hand-over made writable again",
      [](const fs::path& folder) {
        SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
        return nullptr;
      },
      48 * kHour, false, true);
  row(
      "an old hand-over holding more than a workbook",
      [](const fs::path& folder) {
        std::ofstream(folder / "notes.txt") << "mine";
        return nullptr;
      },
      48 * kHour, false, true, "Keeping FOLDER: it holds more than a workbook");
  row(
      "an old hand-over whose workbook is in use",
      [](const fs::path& folder) {
        return std::make_shared<HeldOpen>(folder / "RepaymentSchedule.xlsx");
      },
      48 * kHour, false, true,
      "Removing FOLDER/RepaymentSchedule.xlsx, handed over before: it cannot be removed");
  // Emptied, the folder itself cannot go.
  row(
      "an old hand-over whose folder is in use",
      [](const fs::path& folder) { return std::make_shared<HeldOpen>(folder); }, 48 * kHour, false,
      false, "Removing FOLDER, handed over before: it cannot be removed");
}

void HandOverFoldersWindowsTest::oldSealedFoldersOfOursGoUnlessTheyCannot() {
  QFETCH(Plant, plant);
  QFETCH(qint64, age);
  QFETCH(bool, removed);
  QFETCH(bool, whole);
  QFETCH(QString, said);
  const QString folderText = QDir(temporary_->path()).filePath("loan-schedule-Held01");
  const fs::path folder = folderText.toStdWString();
  const fs::path workbook = folder / "RepaymentSchedule.xlsx";
  fs::create_directory(folder);
  std::ofstream(workbook) << "PK";
  QVERIFY(QFile::setPermissions(QString::fromStdWString(workbook.wstring()), QFile::ReadOwner));
  SealFolder(folder);
  QVERIFY(IsReadOnly(workbook));
  QVERIFY(IsReadOnly(folder));

  RecordingLog log;
  int swept = 0;
  bool folderSealed = false;
  {
    const std::shared_ptr<void> held = plant(folder);
    SetLastWriteTime(folder, age);
    folderSealed = IsReadOnly(folder);
    swept =
        desktop::RemoveHandOverFoldersSealedBefore(QDateTime::currentDateTime().addDays(-1), log);
  }
  QCOMPARE(swept, removed ? 1 : 0);
  QCOMPARE(fs::exists(folder), !removed);
  QCOMPARE(fs::exists(workbook), whole);
  if (!said.isEmpty()) {
    const std::string spelt = QString(said).replace("FOLDER", folderText).toStdString();
    QVERIFY2(log.Mentions(spelt), spelt.c_str());
  }
  // What stays is as sealed as it was: one of ours for a later start, and where it was made
  // writable again, the user's. Wine does not keep the seal of a folder that was unsealed.
  if (whole) QVERIFY(IsReadOnly(workbook));
  if (!removed && FoldersKeepTheirSeal()) QCOMPARE(IsReadOnly(folder), folderSealed);
}

QTEST_GUILESS_MAIN(HandOverFoldersWindowsTest)
#include "hand_over_folders_windows_test.moc"
