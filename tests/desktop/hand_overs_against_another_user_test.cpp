// Hand-overs against another user of the machine, nobody, who plants what they can where the
// program looks, and a user who is root or an ordinary user with no entry in the password database:
// the places refused, with why in the log, and the sweep and the seal leaving alone what is
// another's in the user's own place, which only root can be shown, as only root can give a file
// there to nobody. Run as root, which acts as the ordinary user through its effective ids; anyone
// else skips it. Each row of a table plants what it names through a function of its own.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/hand_over_folders.h"
#include "password_database_home.h"
#include "support/recording_log.h"
#include "support/saved_environment.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr uid_t kNobody = 65534;
constexpr char kPlaceName[] = "loan-calculator-hand-overs";

// While one lives, this program acts as the user given, with no groups: the files it makes are
// theirs, and it may do only what they may. Root stays root.
class ActingAs {
 public:
  explicit ActingAs(uid_t user) : user_(user) {
    if (user_ == 0) return;
    groups_.resize(static_cast<size_t>(::getgroups(0, nullptr)));
    if (::getgroups(static_cast<int>(groups_.size()), groups_.data()) < 0 ||
        ::setgroups(0, nullptr) != 0 || ::setegid(user_) != 0 || ::seteuid(user_) != 0) {
      qFatal("Acting as user %u: %s", user_, std::strerror(errno));
    }
  }
  ~ActingAs() {
    if (user_ == 0) return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0 ||
        ::setgroups(groups_.size(), groups_.data()) != 0) {
      qFatal("Acting as root again: %s", std::strerror(errno));
    }
  }
  ActingAs(const ActingAs&) = delete;
  ActingAs& operator=(const ActingAs&) = delete;

 private:
  uid_t user_;
  std::vector<gid_t> groups_;
};

// Runs a command as nobody, as another user of the machine would.
bool AsNobody(const QStringList& command) {
  return QProcess::execute(
             "setpriv",
             QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + command) == 0;
}

// The first user id from 20000 that no account has.
uid_t FreeUserId() {
  uid_t id = 20000;
  while (::getpwuid(id)) ++id;
  return id;
}

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

// The test's folder, ROOT, and what a row plants there for the user of the row: in ROOT, SHARED, a
// folder that everyone may add to, as /tmp, and ROOT/target, one of root's such as /var/tmp. The
// user has no runtime, cache or home folder, SHARED for their temporary folder and no entry in
// the password database unless a row gives them one.
struct Scene {
  uid_t victim = 0;
  fs::path root;
  fs::path shared;
  std::optional<PasswordDatabaseHome> passwordHome;
  // Folders of nobody's or root's that the program must leave empty, and lookalikes of a place of
  // an earlier start that it must not take.
  std::vector<fs::path> nobodys;
  std::vector<fs::path> lookalikes;
  // The old hand-over that a row of the sweep planted.
  fs::path handOver;

  std::string TemporaryPlaceName() const {
    return std::string(kPlaceName) + "-" + std::to_string(victim);
  }
  // A folder of the user's, reachable by them alone.
  fs::path Own(const char* name) const {
    const fs::path folder = root / name;
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    if (::chown(folder.c_str(), victim, victim) != 0) qFatal("chown: %s", std::strerror(errno));
    return folder;
  }
  void PasswordDatabaseHomeIs(const fs::path& home) {
    passwordHome.reset();
    passwordHome.emplace(home);
  }
  // ROOT, SHARED, PLACE and UID in a text, as a row has them.
  std::string Spelt(QString text) const {
    text.replace("UID", QString::number(victim));
    text.replace("PLACE", kPlaceName);
    text.replace("SHARED", Text(shared));
    text.replace("ROOT", Text(root));
    return text.toStdString();
  }
};

using Plant = std::function<void(Scene&)>;

// A folder of a hand-over of root's, sealed, two days old.
fs::path HandOver(const fs::path& folder) {
  fs::create_directory(folder);
  std::ofstream(folder / "RepaymentSchedule.xlsx") << "PK";
  fs::permissions(folder / "RepaymentSchedule.xlsx", fs::perms::owner_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  fs::last_write_time(folder, fs::file_time_type::clock::now() - 48h);
  return folder;
}

// Nobody takes the name of the user's place in the temporary folder.
void NobodyTakesTheTemporaryName(Scene& s) {
  s.nobodys.push_back(s.shared / s.TemporaryPlaceName());
  QVERIFY(AsNobody({"mkdir", "-m", "700", Text(s.nobodys.back())}));
}

}  // namespace

Q_DECLARE_METATYPE(Plant)

class HandOversAgainstAnotherUserTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void placeIsNeverWhereNobodyPlanted_data();
  void placeIsNeverWhereNobodyPlanted();
  void sweepLeavesWhatIsAnothers_data();
  void sweepLeavesWhatIsAnothers();
  void sealingLeavesWhatIsAnothers_data();
  void sealingLeavesWhatIsAnothers();

 private:
  // The user of the row: root, or an ordinary user.
  uid_t Victim();

  uid_t ordinary_ = 0;
  std::unique_ptr<QTemporaryDir> temp_;
  std::optional<SavedEnvironment> environment_;
  std::unique_ptr<Scene> scene_;
};

void HandOversAgainstAnotherUserTest::initTestCase() {
  if (::geteuid() != 0) QSKIP("Only root can act as one user and plant as another");
  ordinary_ = FreeUserId();
}

void HandOversAgainstAnotherUserTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  scene_ = std::make_unique<Scene>();
  scene_->root = temp_->path().toStdString();
  fs::permissions(scene_->root, fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  scene_->shared = scene_->root / "shared";
  for (const fs::path& open : {scene_->shared, scene_->root / "target"}) {
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
  }
  environment_.emplace({"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"});
  for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) qunsetenv(variable);
  SavedEnvironment::Set("TMPDIR", scene_->shared);
  scene_->passwordHome.emplace("");
}

void HandOversAgainstAnotherUserTest::cleanup() {
  scene_.reset();
  environment_.reset();
  temp_.reset();
}

uid_t HandOversAgainstAnotherUserTest::Victim() {
  QFETCH(QString, victim);
  scene_->victim = victim == "root" ? 0 : ordinary_;
  return scene_->victim;
}

void HandOversAgainstAnotherUserTest::placeIsNeverWhereNobodyPlanted_data() {
  QTest::addColumn<QString>("victim");
  QTest::addColumn<Plant>("plant");
  // The place the folder is made in; a name ending in -XXXXXX is an unpredictable one.
  QTest::addColumn<QString>("madeIn");
  // Why a place was passed over, as the log gives it.
  QTest::addColumn<QString>("refusal");
  for (const QString victim : {"root", "an ordinary user"}) {
    const auto row = [&](const char* name, const Plant& plant, const QString& madeIn,
                         const QString& refusal) {
      QTest::newRow(qPrintable(victim + ": " + name)) << victim << plant << madeIn << refusal;
    };
    // With no runtime folder and no cache folder.
    row("the name in the temporary folder taken", NobodyTakesTheTemporaryName,
        "SHARED/PLACE-UID-XXXXXX", "SHARED/PLACE-UID: SHARED/PLACE-UID is another user's");
    // And named as the user's place of an earlier start: a folder of nobody's and a link of
    // nobody's to a folder of root's, neither taken.
    row(
        "the name in the temporary folder taken, and lookalikes of an earlier start's place",
        [](Scene& s) {
          NobodyTakesTheTemporaryName(s);
          s.lookalikes = {s.shared / (s.TemporaryPlaceName() + "-Nobdy1"),
                          s.shared / (s.TemporaryPlaceName() + "-Nobdy2")};
          QVERIFY(AsNobody({"mkdir", "-m", "700", Text(s.lookalikes[0])}));
          QVERIFY(AsNobody({"ln", "-s", Text(s.root / "target"), Text(s.lookalikes[1])}));
          s.nobodys.push_back(s.lookalikes[0]);
          s.nobodys.push_back(s.root / "target");
        },
        "SHARED/PLACE-UID-XXXXXX", "SHARED/PLACE-UID: SHARED/PLACE-UID is another user's");
    row(
        "the cache folder a link of nobody's to a folder of root's",
        [](Scene& s) {
          QVERIFY(AsNobody({"ln", "-s", Text(s.root / "target"), Text(s.shared / "cache")}));
          s.nobodys.push_back(s.root / "target");
          SavedEnvironment::Set("XDG_CACHE_HOME", s.shared / "cache");
          s.PasswordDatabaseHomeIs(s.Own("passwd-home"));
        },
        "ROOT/passwd-home/.cache/PLACE",
        "SHARED/cache/PLACE: SHARED/cache is a link of another user's");
    // Nobody may remove what is in a sticky folder of theirs, and may swap it.
    row(
        "the runtime folder nobody's, open as /tmp is",
        [](Scene& s) {
          s.nobodys.push_back(s.shared / "runtime");
          QVERIFY(AsNobody({"mkdir", "-m", "1777", Text(s.nobodys.back())}));
          SavedEnvironment::Set("XDG_RUNTIME_DIR", s.shared / "runtime");
          SavedEnvironment::Set("HOME", s.Own("home"));
        },
        "ROOT/home/.cache/PLACE", "SHARED/runtime/PLACE: SHARED/runtime is another user's");
    // As sudo keeps the caller's HOME; nobody took the name in the temporary folder too.
    row(
        "the home folder nobody's",
        [](Scene& s) {
          NobodyTakesTheTemporaryName(s);
          s.nobodys.push_back(s.shared / "home" / ".cache");
          QVERIFY(AsNobody({"mkdir", "-m", "755", "-p", Text(s.nobodys.back())}));
          SavedEnvironment::Set("HOME", s.shared / "home");
          s.PasswordDatabaseHomeIs(s.Own("passwd-home"));
        },
        "ROOT/passwd-home/.cache/PLACE", "SHARED/home/.cache/PLACE: SHARED/home is another user's");
  }
}

void HandOversAgainstAnotherUserTest::placeIsNeverWhereNobodyPlanted() {
  QFETCH(Plant, plant);
  QFETCH(QString, madeIn);
  QFETCH(QString, refusal);
  const uid_t victim = Victim();
  plant(*scene_);
  if (QTest::currentTestFailed()) return;

  RecordingLog log;
  std::optional<fs::path> folder;
  {
    const ActingAs acting(victim);
    folder = desktop::MakeHandOverFolder(log);
  }
  for (const fs::path& nobodys : scene_->nobodys) {
    QVERIFY2(fs::is_empty(nobodys), nobodys.c_str());
  }
  const std::string said = "Not handing workbooks over in " + scene_->Spelt(refusal);
  QVERIFY2(log.Mentions(said), said.c_str());
  QVERIFY(folder);
  const fs::path place = folder->parent_path();
  const std::string expected = scene_->Spelt(madeIn);
  if (expected.ends_with("-XXXXXX")) {
    QCOMPARE(place.parent_path(), scene_->shared);
    QVERIFY2(place.filename().string().starts_with(scene_->TemporaryPlaceName() + "-"),
             place.c_str());
    for (const fs::path& lookalike : scene_->lookalikes) {
      QVERIFY2(place != lookalike, place.c_str());
    }
  } else {
    QCOMPARE(place.string(), expected);
  }
  struct stat status {};
  QCOMPARE(::lstat(place.c_str(), &status), 0);
  QCOMPARE(status.st_uid, victim);
  QCOMPARE(status.st_mode & 07777, mode_t{S_IRWXU});
}

void HandOversAgainstAnotherUserTest::sweepLeavesWhatIsAnothers_data() {
  QTest::addColumn<QString>("victim");
  // Plants what the row names and the old hand-over it is about.
  QTest::addColumn<Plant>("plant");
  QTest::addColumn<bool>("removed");
  QTest::addColumn<QString>("said");
  const auto row = [](const QString& victim, const char* name, const Plant& plant, bool removed,
                      const QString& said = {}) {
    QTest::newRow(qPrintable(victim + ": " + name)) << victim << plant << removed << said;
  };
  // The user's own place where nobody took the name in the temporary folder is swept as any.
  for (const QString victim : {"root", "an ordinary user"}) {
    row(
        victim, "the user's place under an unpredictable name",
        [](Scene& s) {
          NobodyTakesTheTemporaryName(s);
          const ActingAs acting(s.victim);
          RecordingLog log;
          const auto folder = desktop::MakeHandOverFolder(log);
          QVERIFY(folder);
          QCOMPARE(folder->parent_path().parent_path(), s.shared);
          std::ofstream(*folder / "RepaymentSchedule.xlsx") << "PK";
          QVERIFY(desktop::SealHandOverFolder(*folder / "RepaymentSchedule.xlsx", log));
          fs::last_write_time(*folder, fs::file_time_type::clock::now() - 48h);
          s.handOver = *folder;
        },
        true);
  }
  // What only root can be shown: root's own hand-over in a place of nobody's, ...
  row(
      "root", "a place of nobody's under the name in the temporary folder",
      [](Scene& s) {
        NobodyTakesTheTemporaryName(s);
        s.handOver = HandOver(s.nobodys.back() / "loan-schedule-Root01");
      },
      false, "Not looking for hand-overs in SHARED/PLACE-UID: SHARED/PLACE-UID is another user's");
  row(
      "root", "a place of nobody's named as one under an unpredictable name",
      [](Scene& s) {
        const fs::path lookalike = s.shared / (s.TemporaryPlaceName() + "-Nobdy1");
        QVERIFY(AsNobody({"mkdir", "-m", "700", Text(lookalike)}));
        s.handOver = HandOver(lookalike / "loan-schedule-Root01");
      },
      false,
      "Not looking for hand-overs in SHARED/PLACE-UID-Nobdy1: SHARED/PLACE-UID-Nobdy1 is another "
      "user's");
  row(
      "root", "the runtime folder a link of nobody's to a folder of root's",
      [](Scene& s) {
        QVERIFY(AsNobody({"ln", "-s", Text(s.root / "target"), Text(s.shared / "runtime")}));
        SavedEnvironment::Set("XDG_RUNTIME_DIR", s.shared / "runtime");
        fs::create_directory(s.root / "target" / kPlaceName);
        fs::permissions(s.root / "target" / kPlaceName, fs::perms::owner_all);
        s.handOver = HandOver(s.root / "target" / kPlaceName / "loan-schedule-Root01");
      },
      false,
      "Not looking for hand-overs in SHARED/runtime/PLACE: SHARED/runtime is a link of another "
      "user's");
  // ... and in root's own place, a hand-over folder or workbook that root gave to nobody.
  const auto givenToNobody = [](bool workbook) {
    return [workbook](Scene& s) {
      SavedEnvironment::Set("XDG_RUNTIME_DIR", s.Own("runtime"));
      fs::create_directory(s.root / "runtime" / kPlaceName);
      fs::permissions(s.root / "runtime" / kPlaceName, fs::perms::owner_all);
      s.handOver = HandOver(s.root / "runtime" / kPlaceName / "loan-schedule-Nobdy1");
      const fs::path given = workbook ? s.handOver / "RepaymentSchedule.xlsx" : s.handOver;
      QCOMPARE(::lchown(given.c_str(), kNobody, kNobody), 0);
    };
  };
  row("root", "a hand-over folder of nobody's", givenToNobody(false), false,
      "Keeping ROOT/runtime/PLACE/loan-schedule-Nobdy1: it is another user's");
  row("root", "a workbook of nobody's", givenToNobody(true), false,
      "Keeping ROOT/runtime/PLACE/loan-schedule-Nobdy1: its workbook is another user's");
}

void HandOversAgainstAnotherUserTest::sweepLeavesWhatIsAnothers() {
  QFETCH(Plant, plant);
  QFETCH(bool, removed);
  QFETCH(QString, said);
  const uid_t victim = Victim();
  plant(*scene_);
  if (QTest::currentTestFailed()) return;
  const fs::path handOver = scene_->handOver;

  RecordingLog log;
  int swept = 0;
  {
    const ActingAs acting(victim);
    swept =
        desktop::RemoveHandOverFoldersSealedBefore(QDateTime::currentDateTime().addDays(-1), log);
  }
  QCOMPARE(swept, removed ? 1 : 0);
  QCOMPARE(fs::exists(handOver / "RepaymentSchedule.xlsx"), !removed);
  if (!removed) {
    QCOMPARE(fs::status(handOver / "RepaymentSchedule.xlsx").permissions(), fs::perms::owner_read);
    QCOMPARE(fs::status(handOver).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  if (!said.isEmpty()) {
    QVERIFY2(log.Mentions(scene_->Spelt(said)), scene_->Spelt(said).c_str());
  }
}

void HandOversAgainstAnotherUserTest::sealingLeavesWhatIsAnothers_data() {
  QTest::addColumn<QString>("victim");
  QTest::addColumn<QString>("given");
  QTest::newRow("root: the workbook given to nobody") << "root"
                                                      << "workbook";
  QTest::newRow("root: the folder given to nobody") << "root"
                                                    << "folder";
}

// Neither the workbook nor its folder is sealed where either is nobody's.
void HandOversAgainstAnotherUserTest::sealingLeavesWhatIsAnothers() {
  QFETCH(QString, given);
  Victim();
  SavedEnvironment::Set("XDG_RUNTIME_DIR", scene_->Own("runtime"));
  RecordingLog log;
  const auto folder = desktop::MakeHandOverFolder(log);
  QVERIFY(folder);
  const fs::path file = *folder / "RepaymentSchedule.xlsx";
  std::ofstream(file) << "PK";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  QCOMPARE(::lchown((given == "folder" ? *folder : file).c_str(), kNobody, kNobody), 0);
  QVERIFY(!desktop::SealHandOverFolder(file, log));
  QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  QCOMPARE(fs::status(*folder).permissions(), fs::perms::owner_all);
  const std::string reason = std::make_error_code(std::errc::operation_not_permitted).message();
  QVERIFY(log.Mentions("Making " + file.string() + " read-only: " + reason));
}

QTEST_GUILESS_MAIN(HandOversAgainstAnotherUserTest)
#include "hand_overs_against_another_user_test.moc"
