#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cstdlib>
#include <string>
#include <system_error>

#include "desktop/file_descriptor.h"
#include "desktop/hand_over_place.h"
#include "desktop/platform_paths.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr char kPlaceName[] = "loan-calculator-hand-overs";

// A folder the place may go in, the place's name there, and whether the folder is made where it
// is missing, as desktops make the cache folder: for the user alone.
struct Candidate {
  fs::path base;
  std::string name;
  bool made = false;
};

fs::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? fs::path(value) : fs::path();
}

std::vector<Candidate> Candidates() {
  std::vector<Candidate> candidates;
  if (const fs::path runtime = Variable("XDG_RUNTIME_DIR"); runtime.is_absolute()) {
    candidates.push_back({runtime, kPlaceName});
  }
  fs::path cache = Variable("XDG_CACHE_HOME");
  if (!cache.is_absolute() && Variable("HOME").is_absolute()) cache = Variable("HOME") / ".cache";
  if (cache.is_absolute()) candidates.push_back({cache, kPlaceName, true});
  // Anyone may make this name first; then it is not the user's and is refused.
  candidates.push_back({FileSystemPath(QDir::tempPath()),
                        std::string(kPlaceName) + "-" + std::to_string(::geteuid())});
  return candidates;
}

// Only the user, or root, can change what the folder holds: it is theirs, and no one else may
// write into it, or only as into /tmp, where no one may rename or remove what is not theirs.
bool OnlyTheUserChanges(const struct stat& folder) {
  return S_ISDIR(folder.st_mode) && (folder.st_uid == ::geteuid() || folder.st_uid == 0) &&
         ((folder.st_mode & S_ISVTX) || !(folder.st_mode & (S_IWGRP | S_IWOTH)));
}

// The folder's path without links, where only the user or root can change it and every folder
// above it: no one else can swap a folder on the way for one of theirs.
std::optional<fs::path> SoundPath(const fs::path& folder) {
  std::error_code error;
  const fs::path real = fs::canonical(folder, error);
  if (error) return std::nullopt;
  for (fs::path step = real;; step = step.parent_path()) {
    struct stat status {};
    if (::lstat(step.c_str(), &status) != 0 || !OnlyTheUserChanges(status)) return std::nullopt;
    if (step == step.root_path()) return real;
  }
}

// The user's own folder of the name in the base, reachable by no one else; opened without
// following a link, so that a link or another's folder planted under the name is refused.
std::optional<fs::path> PrivateFolder(const fs::path& base, const std::string& name) {
  const fs::path folder = base / name;
  const FileDescriptor opened(
      ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (!opened || ::fstat(opened.get(), &status) != 0 || status.st_uid != ::geteuid() ||
      (status.st_mode & (S_IRWXG | S_IRWXO))) {
    return std::nullopt;
  }
  return folder;
}

}  // namespace

std::optional<fs::path> HandOverPlace(sheet::ReasonLog& log) {
  std::string tried;
  for (const Candidate& candidate : Candidates()) {
    std::error_code error;
    if (candidate.made && !fs::exists(candidate.base, error) &&
        SoundPath(candidate.base.parent_path())) {
      ::mkdir(candidate.base.c_str(), S_IRWXU);
    }
    if (const auto base = SoundPath(candidate.base)) {
      ::mkdir((*base / candidate.name).c_str(), S_IRWXU);
      if (auto place = PrivateFolder(*base, candidate.name)) return place;
    }
    tried += (tried.empty() ? "" : ", ") + (candidate.base / candidate.name).string();
  }
  log.Note("Finding a folder of the user's own to hand workbooks over in: none of " + tried +
           " is theirs alone");
  return std::nullopt;
}

std::vector<fs::path> HandOverPlacesInUse() {
  std::vector<fs::path> places;
  for (const Candidate& candidate : Candidates()) {
    const auto base = SoundPath(candidate.base);
    if (const auto place = base ? PrivateFolder(*base, candidate.name) : std::nullopt) {
      places.push_back(*place);
    }
  }
  return places;
}

}  // namespace desktop
