#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "desktop/checked_folders.h"
#include "desktop/hand_over_place.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr char kPlaceName[] = "loan-calculator-hand-overs";

// A folder the place may go in, and the place's name there.
struct Candidate {
  enum class Kind {
    kRuntime,
    // Made where it is missing, as desktops make the cache folder: for the user alone.
    kCache,
    // Anyone may take the name first; then a place under an unpredictable name stands in for it.
    kTemporary,
  };
  fs::path base;
  std::string name;
  Kind kind;
};

fs::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? fs::path(value) : fs::path();
}

// The user's home folder as the password database gives it, which HOME need not be: sudo may keep
// the HOME of the user who called it.
fs::path PasswordDatabaseHome() {
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  return found && found->pw_dir ? fs::path(found->pw_dir) : fs::path();
}

std::string TemporaryPlaceName() {
  return std::string(kPlaceName) + "-" + std::to_string(::geteuid());
}

std::vector<Candidate> Candidates() {
  using Kind = Candidate::Kind;
  std::vector<Candidate> candidates;
  if (const fs::path runtime = Variable("XDG_RUNTIME_DIR"); runtime.is_absolute()) {
    candidates.push_back({runtime, kPlaceName, Kind::kRuntime});
  }
  fs::path cache = Variable("XDG_CACHE_HOME");
  if (!cache.is_absolute() && Variable("HOME").is_absolute()) cache = Variable("HOME") / ".cache";
  if (cache.is_absolute()) candidates.push_back({cache, kPlaceName, Kind::kCache});
  if (const fs::path home = PasswordDatabaseHome();
      home.is_absolute() && home / ".cache" != cache) {
    candidates.push_back({home / ".cache", kPlaceName, Kind::kCache});
  }
  fs::path temporary = Variable("TMPDIR");
  if (!temporary.is_absolute()) temporary = "/tmp";
  candidates.push_back({temporary, TemporaryPlaceName(), Kind::kTemporary});
  return candidates;
}

// The folder a candidate place goes in, sound; a cache folder is made where it is missing in a
// sound folder.
OpenedFolder OpenBase(const Candidate& candidate) {
  OpenedFolder base = OpenSoundFolder(candidate.base);
  if (base.folder || base.error != ENOENT || candidate.kind != Candidate::Kind::kCache) {
    return base;
  }
  const fs::path made =
      candidate.base.has_filename() ? candidate.base : candidate.base.parent_path();
  const OpenedFolder parent = OpenSoundFolder(made.parent_path());
  if (!parent.folder) return base;
  ::mkdirat(parent.folder.get(), made.filename().c_str(), S_IRWXU);
  return OpenSoundFolder(candidate.base);
}

// The temporary folder's name and six letters or digits, as mkdtemp() chooses them.
bool IsUnpredictablePlaceName(const std::string& name) {
  const std::string prefix = TemporaryPlaceName() + "-";
  const auto chosen = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), chosen);
}

// The names in the temporary folder that the user's places under unpredictable names take.
std::vector<fs::path> UnpredictablePlaces(const OpenedFolder& temporary) {
  std::vector<fs::path> places;
  if (const auto names = FolderNames(temporary.folder.get())) {
    for (const std::string& name : *names) {
      if (IsUnpredictablePlaceName(name)) places.push_back(temporary.path / name);
    }
  }
  return places;
}

}  // namespace

std::optional<fs::path> HandOverPlace(sheet::ReasonLog& log) {
  std::string tried;
  const auto refuse = [&](const fs::path& place, const std::string& reason) {
    log.Note("Not handing workbooks over in " + place.string() + ": " + reason);
    tried += (tried.empty() ? "" : ", ") + place.string();
  };
  for (const Candidate& candidate : Candidates()) {
    const OpenedFolder base = OpenBase(candidate);
    if (!base.folder) {
      refuse(candidate.base / candidate.name, base.refusal);
      continue;
    }
    // Where the folder could not be made, that is the reason, not that it is missing.
    const int notMade =
        ::mkdirat(base.folder.get(), candidate.name.c_str(), S_IRWXU) == 0 ? 0 : errno;
    const OpenedFolder place = OpenPrivateFolder(base.path / candidate.name);
    if (place.folder) return place.path;
    refuse(place.path, notMade != 0 && notMade != EEXIST ? std::generic_category().message(notMade)
                                                         : place.refusal);
    if (candidate.kind != Candidate::Kind::kTemporary) continue;
    for (const fs::path& other : UnpredictablePlaces(base)) {
      if (OpenPrivateFolder(other).folder) return other;
    }
    std::string made = (base.path / (candidate.name + "-XXXXXX")).string();
    if (!::mkdtemp(made.data())) {
      refuse(made, std::generic_category().message(errno));
      continue;
    }
    const OpenedFolder unpredictable = OpenPrivateFolder(made);
    if (unpredictable.folder) return unpredictable.path;
    refuse(made, unpredictable.refusal);
  }
  log.Note("Finding a folder of the user's own to hand workbooks over in: none of " + tried +
           " is theirs alone");
  return std::nullopt;
}

std::vector<fs::path> HandOverPlacesInUse(sheet::ReasonLog& log) {
  std::vector<fs::path> places;
  const auto add = [&](const fs::path& place) {
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  };
  for (const Candidate& candidate : Candidates()) {
    const OpenedFolder base = OpenSoundFolder(candidate.base);
    if (!base.folder) {
      if (base.error != ENOENT) {
        log.Note("Not looking for hand-overs in " + (candidate.base / candidate.name).string() +
                 ": " + base.refusal);
      }
      continue;
    }
    add(base.path / candidate.name);
    if (candidate.kind == Candidate::Kind::kTemporary) {
      for (const fs::path& place : UnpredictablePlaces(base)) add(place);
    }
  }
  return places;
}

}  // namespace desktop
