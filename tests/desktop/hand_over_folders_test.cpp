// The folders of hand-overs: made in a place of the user's own, sealed once the file is in, and
// removed at a later start only where nothing but our own sealed file can be in them, each step
// acting on what was checked. Run as an ordinary user (tests/support/as_ordinary_user.sh), for whom
// a folder can be out of reach. Each row of a table plants what it names through a function of its
// own, in a folder of the test's where every place the program may choose is.
#include "desktop/hand_over_folders.h"

#include <unistd.h>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "support/saved_environment.h"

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

// What is under a name: a link, a file, or a folder and what is under each name in it.
std::string Shape(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link";
  if (!fs::is_directory(status)) return fs::exists(status) ? "file" : "nothing";
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(path)) {
    entries[entry.path().filename().string()] = Shape(entry.path());
  }
  std::string shape = "folder(";
  for (const auto& [name, inside] : entries) shape += name + ": " + inside + "; ";
  return shape + ")";
}

// The test's folder, in which every place the program may choose is, and what a row plants there.
// Without a row's change the runtime folder is ROOT/runtime, the cache folder ROOT/cache (missing),
// the home folder ROOT/home and the temporary folder ROOT/tmp, and the user has no entry in the
// password database.
struct Scene {
  fs::path root;
  // The place of hand-overs in the runtime folder, made before the row plants anything.
  fs::path place;
  // A folder of the user's outside every place, where what a row plants may lead; it stays empty.
  fs::path elsewhere;
  std::optional<PasswordDatabaseHome> passwordHome;

  // A folder of the user's of the mode given, under the test's folder.
  fs::path Folder(const fs::path& relative, fs::perms perms) const {
    const fs::path folder = root / relative;
    fs::create_directories(folder);
    fs::permissions(folder, perms);
    return folder;
  }
  void PasswordDatabaseHomeIs(const fs::path& home) {
    passwordHome.reset();
    passwordHome.emplace(home);
  }
  static std::string TemporaryPlaceName() {
    return std::string(kPlaceName) + "-" + std::to_string(::geteuid());
  }
  // ROOT, PLACE and UID in a text, as a row has them.
  std::string Spelt(QString text) const {
    text.replace("UID", QString::number(::geteuid()));
    text.replace("PLACE", kPlaceName);
    text.replace("ROOT", QString::fromStdString(root.string()));
    return text.toStdString();
  }
};

using Plant = std::function<void(Scene&)>;
// Puts what is named under the name of a hand-over's twin, given the user's folder that holds
// "file".
using PlantTwin = std::function<void(const fs::path& twin, const fs::path& victim)>;
// Refuses the removal of what a hand-over's folder is, or holds, for as long as what it gives
// lives.
using Refuse = std::function<std::shared_ptr<void>(Scene&, const fs::path& folder)>;

// Neither a runtime folder nor a cache folder, nor a home folder to find one in.
void NoRuntimeNorCacheFolder(Scene&) {
  for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) qunsetenv(variable);
}

// A link in the temporary folder under the name of the place there.
void LinkAsTheTemporaryPlace(Scene& scene) {
  NoRuntimeNorCacheFolder(scene);
  fs::create_directory_symlink(scene.elsewhere, scene.root / "tmp" / Scene::TemporaryPlaceName());
}

constexpr fs::perms kSealedFolder = fs::perms::owner_read | fs::perms::owner_exec;

}  // namespace

Q_DECLARE_METATYPE(Plant)
Q_DECLARE_METATYPE(PlantTwin)
Q_DECLARE_METATYPE(Refuse)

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
  void folderThatCannotGoStaysSealed_data();
  void folderThatCannotGoStaysSealed();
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
  std::optional<SavedEnvironment> environment_;
  std::unique_ptr<Scene> scene_;
  fs::path root_;
  fs::path place_;
};

void HandOverFoldersTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  root_ = temp_->path().toStdString();
  environment_.emplace({"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"});
  scene_ = std::make_unique<Scene>();
  scene_->root = root_;
  for (const char* folder : {"runtime", "home", "tmp", "victims", "victims/elsewhere"}) {
    scene_->Folder(folder, fs::perms::owner_all);
  }
  scene_->elsewhere = root_ / "victims" / "elsewhere";
  SavedEnvironment::Set("XDG_RUNTIME_DIR", root_ / "runtime");
  SavedEnvironment::Set("XDG_CACHE_HOME", root_ / "cache");
  SavedEnvironment::Set("HOME", root_ / "home");
  SavedEnvironment::Set("TMPDIR", root_ / "tmp");
  // The user has no entry in the password database unless a row gives them one.
  scene_->passwordHome.emplace("");
  RecordingLog log;
  const auto place = desktop::HandOverPlace(log);
  QVERIFY(place);
  place_ = *place;
  scene_->place = place_;
}

void HandOverFoldersTest::cleanup() {
  scene_.reset();
  environment_.reset();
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
  QTest::addColumn<Plant>("plant");
  // The place the folder is made in, ROOT standing for the test's folder, PLACE for the place's
  // name and UID for the user's id; a name ending in -XXXXXX is an unpredictable one, and none
  // is given where no place is sound.
  QTest::addColumn<QString>("madeIn");
  // Why a place was passed over, as the log gives it.
  QTest::addColumn<QString>("refusal");
  const auto row = [](const char* name, const Plant& plant, const QString& madeIn,
                      const QString& refusal = {}) {
    QTest::newRow(name) << plant << madeIn << refusal;
  };
  using enum fs::perms;
  const QString runtimeRefused = "Not handing workbooks over in ROOT/runtime/PLACE: ";
  const QString temporaryRefused =
      "Not handing workbooks over in ROOT/tmp/PLACE-UID: ROOT/tmp/PLACE-UID is a link";
  const QString denied = QString::fromStdString(std::generic_category().message(EACCES));

  row(
      "the runtime folder", [](Scene&) {}, "ROOT/runtime/PLACE");
  // The cache folder, missing until now, is made for the user alone.
  row(
      "no runtime folder", [](Scene&) { qunsetenv("XDG_RUNTIME_DIR"); }, "ROOT/cache/PLACE");
  row(
      "runtime folder others can write", [](Scene& s) { fs::permissions(s.root / "runtime", all); },
      "ROOT/cache/PLACE", runtimeRefused + "others can write into ROOT/runtime");
  // Not sticky, so that each member of the group may rename or swap what is in it.
  row(
      "runtime folder its group can write",
      [](Scene& s) { fs::permissions(s.root / "runtime", owner_all | group_all); },
      "ROOT/cache/PLACE", runtimeRefused + "others can write into ROOT/runtime");
  row(
      "runtime folder in one others can write",
      [](Scene& s) {
        s.Folder("open", all);
        SavedEnvironment::Set("XDG_RUNTIME_DIR", s.Folder("open/runtime", owner_all));
      },
      "ROOT/cache/PLACE",
      "Not handing workbooks over in ROOT/open/runtime/PLACE: others can write into ROOT/open");
  row(
      "a runtime folder the user cannot write into",
      [](Scene& s) { fs::permissions(s.root / "runtime", owner_read | owner_exec); },
      "ROOT/cache/PLACE", runtimeRefused + denied);
  row(
      "a link as the place",
      [](Scene& s) { fs::create_directory_symlink(s.elsewhere, s.root / "runtime" / kPlaceName); },
      "ROOT/cache/PLACE", runtimeRefused + "ROOT/runtime/PLACE is a link");
  row(
      "a place others can reach",
      [](Scene& s) {
        s.Folder(fs::path("runtime") / kPlaceName,
                 owner_all | group_read | group_exec | others_read | others_exec);
      },
      "ROOT/cache/PLACE", runtimeRefused + "others can reach ROOT/runtime/PLACE");
  // A link of the user's own on the way is followed.
  row(
      "the runtime folder through a link of the user's",
      [](Scene& s) {
        fs::create_directory_symlink("../runtime", s.root / "home" / "runtime");
        SavedEnvironment::Set("XDG_RUNTIME_DIR", s.root / "home" / "runtime");
      },
      "ROOT/runtime/PLACE");
  row("neither runtime nor cache folder", NoRuntimeNorCacheFolder, "ROOT/tmp/PLACE-UID");
  // HOME may be missing or another's, as sudo keeps the caller's.
  row(
      "no home, the home of the password database",
      [](Scene& s) {
        NoRuntimeNorCacheFolder(s);
        s.PasswordDatabaseHomeIs(s.Folder("passwd-home", owner_all));
      },
      "ROOT/passwd-home/.cache/PLACE");
  row(
      "a home others can write, the home of the password database",
      [](Scene& s) {
        NoRuntimeNorCacheFolder(s);
        s.PasswordDatabaseHomeIs(s.Folder("passwd-home", owner_all));
        SavedEnvironment::Set("HOME", s.Folder("open-home", all));
      },
      "ROOT/passwd-home/.cache/PLACE",
      "Not handing workbooks over in ROOT/open-home/.cache/PLACE: others can write into "
      "ROOT/open-home");
  // The name in the temporary folder is in the way: a place under an unpredictable name stands in.
  row("a link as the place in the temporary folder", LinkAsTheTemporaryPlace,
      "ROOT/tmp/PLACE-UID-XXXXXX", temporaryRefused);
  row(
      "the same, with such a place of an earlier start",
      [](Scene& s) {
        LinkAsTheTemporaryPlace(s);
        s.Folder(fs::path("tmp") / (Scene::TemporaryPlaceName() + "-Earlr1"), owner_all);
      },
      "ROOT/tmp/PLACE-UID-Earlr1", temporaryRefused);
  row(
      "nowhere sound",
      [](Scene& s) {
        NoRuntimeNorCacheFolder(s);
        SavedEnvironment::Set("TMPDIR", s.Folder("open-tmp", all));
      },
      "",
      "Not handing workbooks over in ROOT/open-tmp/PLACE-UID: others can write into "
      "ROOT/open-tmp");
}

void HandOverFoldersTest::handOversAreMadeInAPlaceOfTheUsersOwn() {
  QFETCH(Plant, plant);
  QFETCH(QString, madeIn);
  QFETCH(QString, refusal);
  // The place that init() made goes, so that each row starts with none.
  fs::remove_all(place_);
  plant(*scene_);

  RecordingLog log;
  const auto folder = desktop::MakeHandOverFolder(log);
  QVERIFY(fs::is_empty(scene_->elsewhere));
  if (refusal.isEmpty()) {
    QVERIFY(!log.Mentions("Not handing workbooks over in"));
  } else {
    const std::string said = scene_->Spelt(refusal);
    QVERIFY2(log.Mentions(said), said.c_str());
  }
  if (madeIn.isEmpty()) {
    QVERIFY(!folder);
    QVERIFY(log.Mentions("Finding a folder of the user's own to hand workbooks over in: none of "));
    return;
  }
  QVERIFY(folder);
  const fs::path place = folder->parent_path();
  const fs::path expected = scene_->Spelt(madeIn);
  const std::string unpredictable = "XXXXXX";
  if (expected.string().ends_with("-" + unpredictable)) {
    QCOMPARE(place.parent_path(), expected.parent_path());
    std::string prefix = expected.filename().string();
    prefix.resize(prefix.size() - unpredictable.size());
    QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(QString::fromStdString(prefix)) +
                                "[A-Za-z0-9]{6}$")
                 .match(QString::fromStdString(place.filename().string()))
                 .hasMatch(),
             place.c_str());
  } else {
    QCOMPARE(QString::fromStdString(place.string()), QString::fromStdString(expected.string()));
  }
  QCOMPARE(fs::symlink_status(place).permissions(), fs::perms::owner_all);
  // A cache folder that the program made is the user's alone.
  const std::string made = place.parent_path().filename().string();
  if (made == "cache" || made == ".cache") {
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
  QTest::addColumn<Plant>("plant");
  // Why the place was not looked into, as the log gives it after the place's name.
  QTest::addColumn<QString>("reason");
  const auto row = [](const char* name, const Plant& plant, const QString& reason) {
    QTest::newRow(name) << plant << reason;
  };
  using enum fs::perms;
  row(
      "a place that cannot be listed",
      [](Scene& s) { fs::permissions(s.place, owner_write | owner_exec); },
      "it cannot be listed: " + QString::fromStdString(std::generic_category().message(EACCES)));
  row(
      "a place others can reach",
      [](Scene& s) { fs::permissions(s.place, others_exec, fs::perm_options::add); },
      "others can reach ROOT/runtime/PLACE");
  row(
      "a place that is a link",
      [](Scene& s) {
        const fs::path moved = s.root / "victims" / "place";
        fs::rename(s.place, moved);
        fs::create_directory_symlink(moved, s.place);
      },
      "ROOT/runtime/PLACE is a link");
  // Not sticky, so that each member of the group may rename or swap what is in it.
  row(
      "a runtime folder its group can write",
      [](Scene& s) { fs::permissions(s.root / "runtime", owner_all | group_all); },
      "others can write into ROOT/runtime");
}

// The old hand-over in the place stays, and the log says why the place was not looked into.
void HandOverFoldersTest::placeThatCannotBeSweptSaysWhy() {
  QFETCH(Plant, plant);
  QFETCH(QString, reason);
  const fs::path folder = Folder("loan-schedule-Place1", 48h);
  plant(*scene_);
  RecordingLog log;
  QCOMPARE(RemoveOld(log), 0);
  fs::permissions(place_, fs::perms::owner_all);
  QVERIFY(fs::exists(folder / "RepaymentSchedule.xlsx"));
  const std::string said =
      scene_->Spelt("Not looking for hand-overs in ROOT/runtime/PLACE: " + reason);
  QVERIFY2(log.Mentions(said), said.c_str());
}

void HandOverFoldersTest::exchangedFolderIsNeverFollowed_data() {
  QTest::addColumn<PlantTwin>("plantTwin");
  const auto row = [](const char* name, const PlantTwin& plant) { QTest::newRow(name) << plant; };
  row("a twin holding a link to a file", [](const fs::path& twin, const fs::path& victim) {
    fs::create_directory(twin);
    fs::create_symlink(victim / "file", twin / "RepaymentSchedule.xlsx");
    fs::permissions(twin, kSealedFolder);
  });
  row("a twin that is a link to a folder", [](const fs::path& twin, const fs::path& victim) {
    fs::create_directory_symlink(victim, twin);
  });
  // Emptied, the folder would go by its name, which is now the twin's.
  row("an empty twin", [](const fs::path& twin, const fs::path&) {
    fs::create_directory(twin);
    fs::permissions(twin, kSealedFolder);
  });
}

void HandOverFoldersTest::exchangedFolderIsNeverFollowed() {
  QFETCH(PlantTwin, plantTwin);
  const fs::path victim = root_ / "victims" / "folder";
  fs::create_directory(victim);
  std::ofstream(victim / "file") << "the user's own";
  fs::permissions(victim / "file", fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::others_read);
  const Victim folderBefore(victim);
  const Victim fileBefore(victim / "file");
  const fs::path twin = place_ / "twin";
  plantTwin(twin, victim);
  const std::string twinShape = Shape(twin);
  const fs::path folder = Folder("loan-schedule-Swap01", 48h);

  RecordingLog log;
  int removed = 0;
  {
    const ExchangedNames exchanged(folder, twin);
    removed = RemoveOld(log);
    QVERIFY(exchanged.Exchanged());
  }
  QVERIFY(folderBefore.Unchanged());
  QVERIFY(fileBefore.Unchanged());
  // The twin, now under the folder's name, stays with what it holds.
  QCOMPARE(Shape(folder), twinShape);
  QCOMPARE(removed, 0);
  QVERIFY(log.Mentions("Removing " + folder.string() +
                       ", handed over before: it cannot be removed: its name has been given to "
                       "something else"));
}

void HandOverFoldersTest::folderThatCannotGoStaysSealed_data() {
  QTest::addColumn<Refuse>("refuse");
  // What could not be removed, FOLDER standing for the hand-over's folder, and why.
  QTest::addColumn<QString>("refused");
  QTest::addColumn<int>("error");
  // Whether the folder stays whole, its workbook in it.
  QTest::addColumn<bool>("whole");
  QTest::addColumn<bool>("onlyAsAnOrdinaryUser");
  const auto row = [](const char* name, const Refuse& refuse, const QString& refused, int error,
                      bool whole, bool onlyAsAnOrdinaryUser = false) {
    QTest::newRow(name) << refuse << refused << error << whole << onlyAsAnOrdinaryUser;
  };
  row(
      "its file cannot be removed",
      [](Scene&, const fs::path& folder) {
        return std::make_shared<RefusedRemoval>(folder / "RepaymentSchedule.xlsx");
      },
      "FOLDER/RepaymentSchedule.xlsx", EBUSY, true);
  // The folder cannot leave the place, which root may remove from all the same; its file, which
  // could go, stays.
  row(
      "the place cannot be written",
      [](Scene& s, const fs::path&) {
        fs::permissions(s.place, kSealedFolder);
        return std::shared_ptr<void>();
      },
      "FOLDER", EACCES, true, true);
  // Once emptied, the folder itself is refused, as Windows refuses a folder in use.
  row(
      "the emptied folder's own removal is refused",
      [](Scene&, const fs::path& folder) { return std::make_shared<RefusedRemoval>(folder); },
      "FOLDER", EBUSY, false);
}

void HandOverFoldersTest::folderThatCannotGoStaysSealed() {
  QFETCH(Refuse, refuse);
  QFETCH(QString, refused);
  QFETCH(int, error);
  QFETCH(bool, whole);
  QFETCH(bool, onlyAsAnOrdinaryUser);
  if (onlyAsAnOrdinaryUser && ::geteuid() == 0) {
    QSKIP("Root may remove from a folder it cannot write: the test runs as an ordinary user");
  }
  const auto folder = Folder("loan-schedule-Held01", 48h);
  const auto file = folder / "RepaymentSchedule.xlsx";
  RecordingLog log;
  {
    const std::shared_ptr<void> held = refuse(*scene_, folder);
    QCOMPARE(RemoveOld(log), 0);
    fs::permissions(place_, fs::perms::owner_all);
  }
  QCOMPARE(fs::exists(file), whole);
  refused.replace("FOLDER", QString::fromStdString(folder.string()));
  const std::string said =
      "Removing " + refused.toStdString() +
      ", handed over before: it cannot be removed: " + std::generic_category().message(error);
  QVERIFY2(log.Mentions(said), said.c_str());
  // Still one of ours, to be tried again at a later start.
  if (whole) QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read);
  QCOMPARE(fs::status(folder).permissions(), kSealedFolder);
  // Emptied, it was changed at the sweep; a day later it is old again.
  fs::last_write_time(folder, fs::file_time_type::clock::now() - 48h);
  QCOMPARE(RemoveOld(log), 1);
  QVERIFY(!fs::exists(folder));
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
