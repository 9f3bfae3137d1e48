// Hand-overs against another user of the machine, nobody, who plants what they can where the
// program looks, and a user who is root or an ordinary user with no entry in the password database:
// the places refused, with why in the log, and the sweep and the seal leaving alone what is
// another's in the user's own place, which only root can be shown, as only root can give a file
// there to nobody. Run as root, which acts as the ordinary user through its effective ids; anyone
// else skips it.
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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/hand_over_folders.h"
#include "password_database_home.h"
#include "support/recording_log.h"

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

}  // namespace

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
  // The user of the row, and the folders of theirs that rows name: a home folder, a runtime folder
  // and a home folder as the password database gives it, reachable by them alone.
  uid_t Victim();
  fs::path Own(const char* name);
  // A folder of a hand-over of root's, sealed, two days old.
  static fs::path HandOver(const fs::path& folder);
  static void Set(const char* variable, const fs::path& value);
  // ROOT, SHARED and UID in a text, as the row has them.
  std::string Spelt(QString text) const;

  uid_t ordinary_ = 0;
  uid_t victim_ = 0;
  std::unique_ptr<QTemporaryDir> temp_;
  fs::path root_;
  fs::path shared_;
  std::map<const char*, QByteArray> environment_;
  std::optional<PasswordDatabaseHome> passwordHome_;
};

void HandOversAgainstAnotherUserTest::initTestCase() {
  if (::geteuid() != 0) QSKIP("Only root can act as one user and plant as another");
  ordinary_ = FreeUserId();
}

void HandOversAgainstAnotherUserTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  root_ = temp_->path().toStdString();
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  // A folder that everyone may add to, as /tmp, and one of root's such as /var/tmp.
  shared_ = root_ / "shared";
  for (const fs::path& open : {shared_, root_ / "target"}) {
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
  }
  for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"}) {
    environment_[variable] = qgetenv(variable);
    qunsetenv(variable);
  }
  Set("TMPDIR", shared_);
  passwordHome_.emplace("");
}

void HandOversAgainstAnotherUserTest::cleanup() {
  passwordHome_.reset();
  for (const auto& [variable, value] : environment_) {
    if (value.isNull()) {
      qunsetenv(variable);
    } else {
      qputenv(variable, value);
    }
  }
  temp_.reset();
}

uid_t HandOversAgainstAnotherUserTest::Victim() {
  QFETCH(QString, victim);
  victim_ = victim == "root" ? 0 : ordinary_;
  return victim_;
}

fs::path HandOversAgainstAnotherUserTest::Own(const char* name) {
  const fs::path folder = root_ / name;
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  if (::chown(folder.c_str(), victim_, victim_) != 0) qFatal("chown: %s", std::strerror(errno));
  return folder;
}

fs::path HandOversAgainstAnotherUserTest::HandOver(const fs::path& folder) {
  fs::create_directory(folder);
  std::ofstream(folder / "RepaymentSchedule.xlsx") << "PK";
  fs::permissions(folder / "RepaymentSchedule.xlsx", fs::perms::owner_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  fs::last_write_time(folder, fs::file_time_type::clock::now() - 48h);
  return folder;
}

void HandOversAgainstAnotherUserTest::Set(const char* variable, const fs::path& value) {
  qputenv(variable, QByteArray::fromStdString(value.string()));
}

std::string HandOversAgainstAnotherUserTest::Spelt(QString text) const {
  text.replace("SHARED", Text(shared_));
  text.replace("ROOT", Text(root_));
  text.replace("UID", QString::number(victim_));
  return text.toStdString();
}

void HandOversAgainstAnotherUserTest::placeIsNeverWhereNobodyPlanted_data() {
  QTest::addColumn<QString>("victim");
  QTest::addColumn<QString>("planted");
  QTest::addColumn<QString>("madeIn");
  QTest::addColumn<QString>("refusal");
  const QString place(kPlaceName);
  for (const QString victim : {"root", "an ordinary user"}) {
    const auto row = [&](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(victim + ": " + name)) << victim;
    };
    // With no runtime folder and no cache folder, nobody took the name in the temporary folder.
    row("the name in the temporary folder taken")
        << "temporary name"
        << "SHARED/" + place + "-UID-XXXXXX"
        << "SHARED/" + place + "-UID: SHARED/" + place + "-UID is another user's";
    // And named as the user's place of an earlier start: a folder of nobody's and a link of
    // nobody's to a folder of root's, neither taken.
    row("the name in the temporary folder taken, and lookalikes of an earlier start's place")
        << "temporary name and lookalikes"
        << "SHARED/" + place + "-UID-XXXXXX"
        << "SHARED/" + place + "-UID: SHARED/" + place + "-UID is another user's";
    row("the cache folder a link of nobody's to a folder of root's")
        << "cache link"
        << "ROOT/passwd-home/.cache/" + place
        << "SHARED/cache/" + place + ": SHARED/cache is a link of another user's";
    // Nobody may remove what is in a sticky folder of theirs, and may swap it.
    row("the runtime folder nobody's, open as /tmp is")
        << "runtime of nobody's"
        << "ROOT/home/.cache/" + place
        << "SHARED/runtime/" + place + ": SHARED/runtime is another user's";
    // As sudo keeps the caller's HOME; nobody took the name in the temporary folder too.
    row("the home folder nobody's")
        << "home of nobody's"
        << "ROOT/passwd-home/.cache/" + place
        << "SHARED/home/.cache/" + place + ": SHARED/home is another user's";
  }
}

void HandOversAgainstAnotherUserTest::placeIsNeverWhereNobodyPlanted() {
  QFETCH(QString, planted);
  QFETCH(QString, madeIn);
  QFETCH(QString, refusal);
  const uid_t victim = Victim();
  const std::string temporaryName = std::string(kPlaceName) + "-" + std::to_string(victim);
  std::vector<fs::path> nobodysFolders;
  if (planted.startsWith("temporary name") || planted == "home of nobody's") {
    nobodysFolders.push_back(shared_ / temporaryName);
    QVERIFY(AsNobody({"mkdir", "-m", "700", Text(nobodysFolders.back())}));
  }
  std::vector<fs::path> lookalikes;
  if (planted == "temporary name and lookalikes") {
    lookalikes = {shared_ / (temporaryName + "-Nobdy1"), shared_ / (temporaryName + "-Nobdy2")};
    QVERIFY(AsNobody({"mkdir", "-m", "700", Text(lookalikes[0])}));
    QVERIFY(AsNobody({"ln", "-s", Text(root_ / "target"), Text(lookalikes[1])}));
    nobodysFolders.push_back(lookalikes[0]);
    nobodysFolders.push_back(root_ / "target");
  }
  if (planted == "cache link") {
    QVERIFY(AsNobody({"ln", "-s", Text(root_ / "target"), Text(shared_ / "cache")}));
    nobodysFolders.push_back(root_ / "target");
    Set("XDG_CACHE_HOME", shared_ / "cache");
  }
  if (planted == "runtime of nobody's") {
    nobodysFolders.push_back(shared_ / "runtime");
    QVERIFY(AsNobody({"mkdir", "-m", "1777", Text(nobodysFolders.back())}));
    Set("XDG_RUNTIME_DIR", shared_ / "runtime");
    Set("HOME", Own("home"));
  }
  if (planted == "home of nobody's") {
    nobodysFolders.push_back(shared_ / "home" / ".cache");
    QVERIFY(AsNobody({"mkdir", "-m", "755", "-p", Text(nobodysFolders.back())}));
    Set("HOME", shared_ / "home");
  }
  if (madeIn.startsWith("ROOT/passwd-home")) {
    passwordHome_.reset();
    passwordHome_.emplace(Own("passwd-home"));
  }

  RecordingLog log;
  std::optional<fs::path> folder;
  {
    const ActingAs acting(victim);
    folder = desktop::MakeHandOverFolder(log);
  }
  for (const fs::path& nobodys : nobodysFolders) QVERIFY2(fs::is_empty(nobodys), nobodys.c_str());
  const std::string said = "Not handing workbooks over in " + Spelt(refusal);
  QVERIFY2(log.Mentions(said), said.c_str());
  QVERIFY(folder);
  const fs::path place = folder->parent_path();
  const std::string expected = Spelt(madeIn);
  if (expected.ends_with("-XXXXXX")) {
    QCOMPARE(place.parent_path(), shared_);
    QVERIFY2(place.filename().string().starts_with(temporaryName + "-"), place.c_str());
    for (const fs::path& lookalike : lookalikes) QVERIFY2(place != lookalike, place.c_str());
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
  QTest::addColumn<QString>("planted");
  QTest::addColumn<bool>("removed");
  QTest::addColumn<QString>("said");
  const QString place(kPlaceName);
  // The user's own place where nobody took the name in the temporary folder is swept as any.
  for (const QString victim : {"root", "an ordinary user"}) {
    QTest::newRow(qPrintable(victim + ": the user's place under an unpredictable name"))
        << victim << "unpredictable place" << true << "";
  }
  // What only root can be shown: root's own hand-over in a place of nobody's, ...
  QTest::newRow("root: a place of nobody's under the name in the temporary folder")
      << "root"
      << "temporary name" << false
      << "Not looking for hand-overs in SHARED/" + place + "-UID: SHARED/" + place +
             "-UID is another user's";
  QTest::newRow("root: a place of nobody's named as one under an unpredictable name")
      << "root"
      << "unpredictable name" << false
      << "Not looking for hand-overs in SHARED/" + place + "-UID-Nobdy1: SHARED/" + place +
             "-UID-Nobdy1 is another user's";
  QTest::newRow("root: the runtime folder a link of nobody's to a folder of root's")
      << "root"
      << "runtime link" << false
      << "Not looking for hand-overs in SHARED/runtime/" + place +
             ": SHARED/runtime is a link of another user's";
  // ... and in root's own place, a hand-over folder or workbook that root gave to nobody.
  QTest::newRow("root: a hand-over folder of nobody's")
      << "root"
      << "folder" << false
      << "Keeping ROOT/runtime/" + place + "/loan-schedule-Nobdy1: it is another user's";
  QTest::newRow("root: a workbook of nobody's")
      << "root"
      << "workbook" << false
      << "Keeping ROOT/runtime/" + place + "/loan-schedule-Nobdy1: its workbook is another user's";
}

void HandOversAgainstAnotherUserTest::sweepLeavesWhatIsAnothers() {
  QFETCH(QString, planted);
  QFETCH(bool, removed);
  QFETCH(QString, said);
  const uid_t victim = Victim();
  const std::string temporaryName = std::string(kPlaceName) + "-" + std::to_string(victim);
  fs::path handOver;
  if (planted == "unpredictable place" || planted == "temporary name") {
    QVERIFY(AsNobody({"mkdir", "-m", "700", Text(shared_ / temporaryName)}));
  }
  if (planted == "unpredictable place") {
    const ActingAs acting(victim);
    RecordingLog log;
    const auto folder = desktop::MakeHandOverFolder(log);
    QVERIFY(folder);
    QCOMPARE(folder->parent_path().parent_path(), shared_);
    std::ofstream(*folder / "RepaymentSchedule.xlsx") << "PK";
    QVERIFY(desktop::SealHandOverFolder(*folder / "RepaymentSchedule.xlsx", log));
    fs::last_write_time(*folder, fs::file_time_type::clock::now() - 48h);
    handOver = *folder;
  }
  if (planted == "temporary name") {
    handOver = HandOver(shared_ / temporaryName / "loan-schedule-Root01");
  }
  if (planted == "unpredictable name") {
    const fs::path lookalike = shared_ / (temporaryName + "-Nobdy1");
    QVERIFY(AsNobody({"mkdir", "-m", "700", Text(lookalike)}));
    handOver = HandOver(lookalike / "loan-schedule-Root01");
  }
  if (planted == "runtime link") {
    QVERIFY(AsNobody({"ln", "-s", Text(root_ / "target"), Text(shared_ / "runtime")}));
    Set("XDG_RUNTIME_DIR", shared_ / "runtime");
    fs::create_directory(root_ / "target" / kPlaceName);
    fs::permissions(root_ / "target" / kPlaceName, fs::perms::owner_all);
    handOver = HandOver(root_ / "target" / kPlaceName / "loan-schedule-Root01");
  }
  if (planted == "folder" || planted == "workbook") {
    Set("XDG_RUNTIME_DIR", Own("runtime"));
    fs::create_directory(root_ / "runtime" / kPlaceName);
    fs::permissions(root_ / "runtime" / kPlaceName, fs::perms::owner_all);
    handOver = HandOver(root_ / "runtime" / kPlaceName / "loan-schedule-Nobdy1");
    const fs::path given = planted == "folder" ? handOver : handOver / "RepaymentSchedule.xlsx";
    QCOMPARE(::lchown(given.c_str(), kNobody, kNobody), 0);
  }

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
  if (!said.isEmpty()) QVERIFY2(log.Mentions(Spelt(said)), Spelt(said).c_str());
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
  Set("XDG_RUNTIME_DIR", Own("runtime"));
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
