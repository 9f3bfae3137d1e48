// The folders of hand-overs: made in a place of the user's own, sealed once the file is in, and
// removed at a later start only where nothing but our own sealed file can be in them, each step
// acting on what was checked. Run as an ordinary user (tests/support/as_ordinary_user.sh), for whom
// a folder can be out of reach.
#include "desktop/hand_over_folders.h"

#include <unistd.h>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "desktop/hand_over_place.h"
#include "exchanged_names.h"
#include "password_database_home.h"
#include "refused_removal.h"
#include "support/recording_log.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr char kPlaceName[] = "loan-calculator-hand-overs";

std::string Contents(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file or folder of the user's outside the place, as it stood before the sweep.
struct Victim {
  explicit Victim(fs::path where) : path(std::move(where)) {
    perms = fs::symlink_status(path).permissions();
    content = fs::is_directory(path) ? Contents(path / "file") : Contents(path);
  }
  bool Unchanged() const {
    return fs::symlink_status(path).permissions() == perms &&
           (fs::is_directory(path) ? Contents(path / "file") : Contents(path)) == content;
  }
  fs::path path;
  fs::perms perms;
  std::string content;
};

}  // namespace

class HandOverFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void handOversAreMadeInAPlaceOfTheUsersOwn_data();
  void handOversAreMadeInAPlaceOfTheUsersOwn();
  void madeFolderIsRemovedOnceItsDayIsOver_data();
  void madeFolderIsRemovedOnceItsDayIsOver();
  void onlyOldSealedFoldersOfOursHoldingOurFileGo();
  void placeThatCannotBeSweptSaysWhy_data();
  void placeThatCannotBeSweptSaysWhy();
  void exchangedFolderIsNeverFollowed_data();
  void exchangedFolderIsNeverFollowed();
  void folderThatCannotGoStaysWholeAndSealed_data();
  void folderThatCannotGoStaysWholeAndSealed();
  void sealingFailsWhereTheFolderIsNotOurs();
  void sealingNeverFollowsALink();

 private:
  // A folder of the name in the place, holding a handed-over file and any others named, sealed
  // and last changed `age` ago.
  fs::path Folder(const char* name, std::chrono::hours age, bool sealed = true,
                  const char* other = nullptr);
  // A file of the user's outside the place, with the mode given.
  fs::path VictimFile(const char* name, fs::perms perms);
  static int RemoveOld(RecordingLog& log);

  std::unique_ptr<QTemporaryDir> temp_;
  fs::path root_;
  fs::path place_;
  std::map<const char*, QByteArray> environment_;
  std::optional<PasswordDatabaseHome> passwordHome_;
};

void HandOverFoldersTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  root_ = temp_->path().toStdString();
  // Every place the program may choose is the test's own.
  for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"}) {
    environment_[variable] = qgetenv(variable);
  }
  for (const char* folder : {"runtime", "home", "tmp", "victims"}) {
    fs::create_directory(root_ / folder);
    fs::permissions(root_ / folder, fs::perms::owner_all);
  }
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((root_ / "runtime").string()));
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((root_ / "cache").string()));
  qputenv("HOME", QByteArray::fromStdString((root_ / "home").string()));
  qputenv("TMPDIR", QByteArray::fromStdString((root_ / "tmp").string()));
  // The user has no entry in the password database unless a test gives them one.
  passwordHome_.emplace("");
  RecordingLog log;
  const auto place = desktop::HandOverPlace(log);
  QVERIFY(place);
  place_ = *place;
}

void HandOverFoldersTest::cleanup() {
  passwordHome_.reset();
  for (const auto& [variable, value] : environment_) {
    if (value.isNull()) {
      qunsetenv(variable);
    } else {
      qputenv(variable, value);
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add);
    }
  }
}

fs::path HandOverFoldersTest::Folder(const char* name, std::chrono::hours age, bool sealed,
                                     const char* other) {
  const fs::path folder = place_ / name;
  fs::create_directory(folder);
  const fs::path file = folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  if (other) std::ofstream(folder / other) << "mine";
  RecordingLog log;
  if (sealed) desktop::SealHandOverFolder(file, log);
  fs::last_write_time(folder, fs::file_time_type::clock::now() - age);
  return folder;
}

fs::path HandOverFoldersTest::VictimFile(const char* name, fs::perms perms) {
  const fs::path file = root_ / "victims" / name;
  std::ofstream(file) << "the user's own " << name;
  fs::permissions(file, perms);
  return file;
}

int HandOverFoldersTest::RemoveOld(RecordingLog& log) {
  return desktop::RemoveHandOverFoldersSealedBefore(QDateTime::currentDateTime().addDays(-1), log);
}

void HandOverFoldersTest::handOversAreMadeInAPlaceOfTheUsersOwn_data() {
  QTest::addColumn<QString>("planted");
  QTest::addColumn<QString>("madeIn");
  // Why a place was passed over, as the log gives it, ROOT standing for the test's folder and UID
  // for the user's id.
  QTest::addColumn<QString>("refusal");
  const QString runtimePlace = "Not handing workbooks over in ROOT/runtime/" + QString(kPlaceName);
  const QString tmpPlace = "Not handing workbooks over in ROOT/tmp/" + QString(kPlaceName) +
                           "-UID: ROOT/tmp/" + QString(kPlaceName) + "-UID is a link";
  QTest::newRow("the runtime folder") << ""
                                      << "runtime"
                                      << "";
  // The cache folder, missing until now, is made for the user alone.
  QTest::newRow("no runtime folder") << "no runtime folder"
                                     << "cache"
                                     << "";
  QTest::newRow("runtime folder others can write")
      << "runtime folder open"
      << "cache" << runtimePlace + ": others can write into ROOT/runtime";
  QTest::newRow("runtime folder in one others can write")
      << "runtime folder in open"
      << "cache"
      << "Not handing workbooks over in ROOT/open/runtime/" + QString(kPlaceName) +
             ": others can write into ROOT/open";
  QTest::newRow("a runtime folder the user cannot write into")
      << "runtime folder read-only"
      << "cache"
      << runtimePlace + ": " + QString::fromStdString(std::generic_category().message(EACCES));
  QTest::newRow("a link as the place")
      << "link as place"
      << "cache" << runtimePlace + ": ROOT/runtime/" + QString(kPlaceName) + " is a link";
  QTest::newRow("a place others can reach")
      << "place open"
      << "cache" << runtimePlace + ": others can reach ROOT/runtime/" + QString(kPlaceName);
  // A link of the user's own on the way is followed.
  QTest::newRow("the runtime folder through a link of the user's") << "runtime through a link"
                                                                   << "runtime"
                                                                   << "";
  QTest::newRow("neither runtime nor cache folder") << "neither"
                                                    << "tmp"
                                                    << "";
  // HOME may be missing or another's, as sudo keeps the caller's.
  QTest::newRow("no home, the home of the password database") << "neither, a passwd home"
                                                              << "passwd home"
                                                              << "";
  QTest::newRow("a home others can write, the home of the password database")
      << "home open, a passwd home"
      << "passwd home"
      << "Not handing workbooks over in ROOT/open-home/.cache/" + QString(kPlaceName) +
             ": others can write into ROOT/open-home";
  // The name in the temporary folder is in the way: a place under an unpredictable name stands in.
  QTest::newRow("a link as the place in the temporary folder") << "neither, link in tmp"
                                                               << "tmp, unpredictable" << tmpPlace;
  QTest::newRow("the same, with such a place of an earlier start")
      << "neither, link in tmp, an earlier place"
      << "tmp, earlier" << tmpPlace;
  QTest::newRow("nowhere sound") << "neither, tmp open"
                                 << ""
                                 << "Not handing workbooks over in ROOT/open-tmp/" +
                                        QString(kPlaceName) +
                                        "-UID: others can write into ROOT/open-tmp";
}

void HandOverFoldersTest::handOversAreMadeInAPlaceOfTheUsersOwn() {
  QFETCH(QString, planted);
  QFETCH(QString, madeIn);
  QFETCH(QString, refusal);
  // The place that init() made goes, so that each row starts with none.
  fs::remove_all(place_);
  const fs::path runtime = root_ / "runtime";
  const fs::path elsewhere = root_ / "victims" / "elsewhere";
  fs::create_directory(elsewhere);
  fs::permissions(elsewhere, fs::perms::owner_all);
  if (planted.startsWith("no runtime folder") || planted.startsWith("neither") ||
      planted.startsWith("home open")) {
    qunsetenv("XDG_RUNTIME_DIR");
  }
  if (planted.startsWith("neither") || planted.startsWith("home open")) {
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("HOME");
  }
  if (planted.endsWith("a passwd home")) {
    fs::create_directory(root_ / "passwd-home");
    fs::permissions(root_ / "passwd-home", fs::perms::owner_all);
    passwordHome_.reset();
    passwordHome_.emplace(root_ / "passwd-home");
  }
  if (planted.startsWith("home open")) {
    fs::create_directory(root_ / "open-home");
    fs::permissions(root_ / "open-home", fs::perms::all);
    qputenv("HOME", QByteArray::fromStdString((root_ / "open-home").string()));
  }
  if (planted == "runtime folder open") fs::permissions(runtime, fs::perms::all);
  if (planted == "runtime folder read-only") {
    fs::permissions(runtime, fs::perms::owner_read | fs::perms::owner_exec);
  }
  if (planted == "runtime folder in open") {
    fs::create_directories(root_ / "open" / "runtime");
    fs::permissions(root_ / "open", fs::perms::all);
    fs::permissions(root_ / "open" / "runtime", fs::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((root_ / "open" / "runtime").string()));
  }
  if (planted == "runtime through a link") {
    fs::create_directory_symlink("../runtime", root_ / "home" / "runtime");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((root_ / "home" / "runtime").string()));
  }
  if (planted == "link as place") fs::create_directory_symlink(elsewhere, runtime / kPlaceName);
  if (planted == "place open") {
    fs::create_directory(runtime / kPlaceName);
    fs::permissions(runtime / kPlaceName, fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
  }
  const std::string tmpPlace = std::string(kPlaceName) + "-" + std::to_string(::geteuid());
  if (planted.startsWith("neither, link in tmp")) {
    fs::create_directory_symlink(elsewhere, root_ / "tmp" / tmpPlace);
  }
  if (planted == "neither, tmp open") {
    fs::create_directory(root_ / "open-tmp");
    fs::permissions(root_ / "open-tmp", fs::perms::all);
    qputenv("TMPDIR", QByteArray::fromStdString((root_ / "open-tmp").string()));
  }
  const fs::path earlier = root_ / "tmp" / (tmpPlace + "-Earlr1");
  if (planted.endsWith("an earlier place")) {
    fs::create_directory(earlier);
    fs::permissions(earlier, fs::perms::owner_all);
  }

  RecordingLog log;
  const auto folder = desktop::MakeHandOverFolder(log);
  QVERIFY(fs::is_empty(elsewhere));
  refusal.replace("ROOT", QString::fromStdString(root_.string()));
  refusal.replace("UID", QString::number(::geteuid()));
  if (refusal.isEmpty()) {
    QVERIFY(!log.Mentions("Not handing workbooks over in"));
  } else {
    QVERIFY2(log.Mentions(refusal.toStdString()), qPrintable(refusal));
  }
  if (madeIn.isEmpty()) {
    QVERIFY(!folder);
    QVERIFY(log.Mentions("Finding a folder of the user's own to hand workbooks over in: none of "));
    return;
  }
  QVERIFY(folder);
  const fs::path place = folder->parent_path();
  const std::map<QString, fs::path> places = {
      {"runtime", runtime / kPlaceName},
      {"cache", root_ / "cache" / kPlaceName},
      {"passwd home", root_ / "passwd-home" / ".cache" / kPlaceName},
      {"tmp", root_ / "tmp" / tmpPlace},
      {"tmp, earlier", earlier}};
  if (madeIn == "tmp, unpredictable") {
    QCOMPARE(place.parent_path(), root_ / "tmp");
    QVERIFY2(QRegularExpression("^" + QString::fromStdString(tmpPlace) + "-[A-Za-z0-9]{6}$")
                 .match(QString::fromStdString(place.filename().string()))
                 .hasMatch(),
             place.c_str());
  } else {
    QCOMPARE(QString::fromStdString(place.string()),
             QString::fromStdString(places.at(madeIn).string()));
  }
  QCOMPARE(fs::symlink_status(place).permissions(), fs::perms::owner_all);
  if (madeIn == "cache" || madeIn == "passwd home") {
    QCOMPARE(fs::status(place.parent_path()).permissions(), fs::perms::owner_all);
  }
  QCOMPARE(fs::status(*folder).permissions(), fs::perms::owner_all);
}

void HandOverFoldersTest::madeFolderIsRemovedOnceItsDayIsOver_data() {
  QTest::addColumn<bool>("unpredictable");
  QTest::newRow("in the runtime folder") << false;
  // Where the name in the temporary folder was in the way.
  QTest::newRow("in the temporary folder, under an unpredictable name") << true;
}

void HandOverFoldersTest::madeFolderIsRemovedOnceItsDayIsOver() {
  QFETCH(bool, unpredictable);
  if (unpredictable) {
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) qunsetenv(variable);
    const fs::path taken = root_ / "tmp" / (kPlaceName + ("-" + std::to_string(::geteuid())));
    fs::create_directory_symlink(root_ / "victims", taken);
  }
  RecordingLog log;
  const auto folder = desktop::MakeHandOverFolder(log);
  QVERIFY(folder);
  if (unpredictable) {
    QCOMPARE(folder->parent_path().parent_path(), root_ / "tmp");
    log.reasons.clear();
  } else {
    QCOMPARE(folder->parent_path(), place_);
  }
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
  // Nothing to say but, at each sweep, why the name in the way is not looked into.
  for (const std::string& reason : log.reasons) {
    QVERIFY2(unpredictable && reason.ends_with(" is a link"), reason.c_str());
  }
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
  const auto link = place_ / "loan-schedule-Link01";
  fs::create_directory_symlink(elsewhere, link);
  // The workbook's name is another's too, a file of the user's that removing would not remove
  // and unsealing would change.
  const auto linked = VictimFile("linked", fs::perms::owner_read | fs::perms::group_read);
  const Victim linkedBefore(linked);
  const auto hardLinked = place_ / "loan-schedule-HardLk";
  fs::create_directory(hardLinked);
  fs::create_hard_link(linked, hardLinked / "RepaymentSchedule.xlsx");
  fs::permissions(hardLinked, fs::perms::owner_read | fs::perms::owner_exec);
  fs::last_write_time(hardLinked, fs::file_time_type::clock::now() - 48h);
  // Saved into by its user, who gave the workbook its write bit back: their work now.
  const auto savedInto = Folder("loan-schedule-Saved1", 48h);
  fs::permissions(savedInto / "RepaymentSchedule.xlsx", fs::perms::owner_write,
                  fs::perm_options::add);
  // A workbook that is a link to a file elsewhere, which looks sealed and handed over.
  const auto target = VictimFile("target", fs::perms::owner_read | fs::perms::group_read);
  const Victim targetBefore(target);
  const auto symbolicallyLinked = place_ / "loan-schedule-SymLk1";
  fs::create_directory(symbolicallyLinked);
  fs::create_symlink(target, symbolicallyLinked / "RepaymentSchedule.xlsx");
  fs::permissions(symbolicallyLinked, fs::perms::owner_read | fs::perms::owner_exec);
  fs::last_write_time(symbolicallyLinked, fs::file_time_type::clock::now() - 48h);
  // A folder of ours that cannot even be opened to be weighed.
  const auto shut = Folder("loan-schedule-Shut01", 48h);
  fs::permissions(shut, fs::perms::owner_exec);
  // A file under a folder's name.
  const auto file = place_ / "loan-schedule-File01";
  std::ofstream(file) << "PK";

  RecordingLog log;
  const int removed = RemoveOld(log);
  fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec);
  QVERIFY(linkedBefore.Unchanged());
  QVERIFY(targetBefore.Unchanged());
  QCOMPARE(removed, 1);
  QVERIFY(!fs::exists(old));
  for (const auto& kept : {young, unsealed, reopened, mixed, shortName, longName, otherName,
                           elsewhere, hardLinked, savedInto, symbolicallyLinked}) {
    QVERIFY2(fs::exists(fs::symlink_status(kept / "RepaymentSchedule.xlsx")), kept.c_str());
  }
  QVERIFY(fs::is_symlink(symbolicallyLinked / "RepaymentSchedule.xlsx"));
  QVERIFY(fs::exists(mixed / "notes.txt"));
  QVERIFY(fs::is_symlink(link));
  QVERIFY(fs::exists(shut / "RepaymentSchedule.xlsx"));
  QVERIFY(fs::is_regular_file(file));
  // Each old folder of ours that stays says why; a young one, whose time has not come, says
  // nothing.
  const std::map<fs::path, std::string> reasons = {
      {unsealed, "it is no longer read-only"},
      {reopened, "it is no longer read-only"},
      {mixed, "it holds more than a workbook"},
      {link, "it is a link"},
      {hardLinked, "its workbook has other names too"},
      {savedInto, "its workbook is no longer read-only"},
      {symbolicallyLinked, "its workbook is a link"},
      {shut, "it cannot be opened: " + std::generic_category().message(EACCES)},
      {file, "it is not a folder"}};
  for (const auto& [kept, reason] : reasons) {
    const std::string said = "Keeping " + kept.string() + ": " + reason;
    QVERIFY2(log.Mentions(said), said.c_str());
  }
  QVERIFY(!log.Mentions(young.string()));
}

void HandOverFoldersTest::placeThatCannotBeSweptSaysWhy_data() {
  QTest::addColumn<QString>("planted");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a place that cannot be listed")
      << "unlistable"
      << "it cannot be listed: " + QString::fromStdString(std::generic_category().message(EACCES));
  QTest::newRow("a place others can reach") << "open"
                                            << "others can reach PLACE";
  QTest::newRow("a place that is a link") << "link"
                                          << "PLACE is a link";
}

// The old hand-over in the place stays, and the log says why the place was not looked into.
void HandOverFoldersTest::placeThatCannotBeSweptSaysWhy() {
  QFETCH(QString, planted);
  QFETCH(QString, reason);
  const fs::path folder = Folder("loan-schedule-Place1", 48h);
  if (planted == "unlistable")
    fs::permissions(place_, fs::perms::owner_write | fs::perms::owner_exec);
  if (planted == "open") fs::permissions(place_, fs::perms::others_exec, fs::perm_options::add);
  fs::path kept = folder;
  if (planted == "link") {
    const fs::path elsewhere = root_ / "victims" / "place";
    fs::rename(place_, elsewhere);
    fs::create_directory_symlink(elsewhere, place_);
    kept = elsewhere / folder.filename();
  }
  RecordingLog log;
  QCOMPARE(RemoveOld(log), 0);
  fs::permissions(place_, fs::perms::owner_all);
  QVERIFY(fs::exists(kept / "RepaymentSchedule.xlsx"));
  reason.replace("PLACE", QString::fromStdString(place_.string()));
  const std::string said =
      "Not looking for hand-overs in " + place_.string() + ": " + reason.toStdString();
  QVERIFY2(log.Mentions(said), said.c_str());
}

void HandOverFoldersTest::exchangedFolderIsNeverFollowed_data() {
  QTest::addColumn<QString>("twin");
  QTest::newRow("a twin holding a link to a file") << "holding a link";
  QTest::newRow("a twin that is a link to a folder") << "a link";
  // Emptied, the folder would go by its name, which is now the twin's.
  QTest::newRow("an empty twin") << "empty";
}

void HandOverFoldersTest::exchangedFolderIsNeverFollowed() {
  QFETCH(QString, twin);
  const fs::path victim = root_ / "victims" / "folder";
  fs::create_directory(victim);
  std::ofstream(victim / "file") << "the user's own";
  fs::permissions(victim / "file", fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::others_read);
  const Victim before(twin == "a link" ? victim : victim / "file");
  const fs::path twinPath = place_ / "twin";
  if (twin == "a link") {
    fs::create_directory_symlink(victim, twinPath);
  } else {
    fs::create_directory(twinPath);
    if (twin == "holding a link") {
      fs::create_symlink(victim / "file", twinPath / "RepaymentSchedule.xlsx");
    }
    fs::permissions(twinPath, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const fs::path folder = Folder("loan-schedule-Swap01", 48h);

  RecordingLog log;
  int removed = 0;
  {
    const ExchangedNames exchanged(folder, twinPath);
    removed = RemoveOld(log);
    QVERIFY(exchanged.Exchanged());
  }
  QVERIFY(before.Unchanged());
  // The twin, now under the folder's name, stays with what it holds.
  if (twin == "a link") {
    QVERIFY(fs::is_symlink(folder));
  } else if (twin == "holding a link") {
    QVERIFY(fs::is_symlink(folder / "RepaymentSchedule.xlsx"));
  } else {
    QVERIFY(fs::is_directory(folder));
  }
  QCOMPARE(removed, 0);
  QVERIFY(log.Mentions("Removing " + folder.string() +
                       ", handed over before: it cannot be removed: its name has been given to "
                       "something else"));
}

void HandOverFoldersTest::folderThatCannotGoStaysWholeAndSealed_data() {
  QTest::addColumn<bool>("fileHeld");
  QTest::newRow("its file cannot be removed") << true;
  // The place cannot be written, so the folder cannot leave it, though its file could go.
  QTest::newRow("the folder itself cannot be removed") << false;
}

void HandOverFoldersTest::folderThatCannotGoStaysWholeAndSealed() {
  QFETCH(bool, fileHeld);
  if (!fileHeld && ::geteuid() == 0) {
    QSKIP("Root may remove from a folder it cannot write: the test runs as an ordinary user");
  }
  const auto folder = Folder("loan-schedule-Held01", 48h);
  const auto file = folder / "RepaymentSchedule.xlsx";
  RecordingLog log;
  {
    std::optional<RefusedRemoval> held;
    if (fileHeld) {
      held.emplace(file);
    } else {
      fs::permissions(place_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    QCOMPARE(RemoveOld(log), 0);
    fs::permissions(place_, fs::perms::owner_all);
  }
  QVERIFY(fs::exists(file));
  const fs::path refused = fileHeld ? file : folder;
  QVERIFY(
      log.Mentions("Removing " + refused.string() + ", handed over before: it cannot be removed"));
  // Still one of ours, to be tried again at the next start.
  QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read);
  QCOMPARE(fs::status(folder).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
  QCOMPARE(RemoveOld(log), 1);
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

void HandOverFoldersTest::sealingNeverFollowsALink() {
  RecordingLog log;
  const auto folder = desktop::MakeHandOverFolder(log);
  QVERIFY(folder);
  const fs::path victim = VictimFile("sealed", fs::perms::owner_read | fs::perms::owner_write);
  const Victim before(victim);
  const fs::path file = *folder / "RepaymentSchedule.xlsx";
  fs::create_symlink(victim, file);
  QVERIFY(!desktop::SealHandOverFolder(file, log));
  QVERIFY(before.Unchanged());
  QVERIFY(log.Mentions("Making " + file.string() + " read-only: "));
}

QTEST_GUILESS_MAIN(HandOverFoldersTest)
#include "hand_over_folders_test.moc"
