#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/file_descriptor.h"
#include "desktop/hand_over_folders.h"
#include "desktop/hand_over_names.h"
#include "desktop/hand_over_place.h"
#include "desktop/platform_paths.h"

// Every step acts through a descriptor of the folder or file it checked, never again by a name,
// and no step follows a link: what is weighed is what is changed, whatever is renamed meanwhile.
namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kSealedFile = S_IRUSR;
constexpr mode_t kSealedFolder = S_IRUSR | S_IXUSR;

bool IsUsers(const struct stat& entry) { return entry.st_uid == ::geteuid(); }

bool IsSealed(const struct stat& entry) { return !(entry.st_mode & S_IWUSR); }

// The names in an open folder, in order; none where it cannot be read.
std::optional<std::vector<std::string>> Names(int folder) {
  const int listed = ::dup(folder);
  DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!listing) {
    if (listed >= 0) ::close(listed);
    return std::nullopt;
  }
  ::rewinddir(listing);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

// The files of a folder, where all of them are sealed files handed over, the user's, and under no
// other name anywhere; none otherwise.
std::optional<std::vector<std::string>> HandedOverFiles(int folder) {
  auto names = Names(folder);
  if (!names) return std::nullopt;
  for (const std::string& name : *names) {
    struct stat file {};
    if (!IsHandedOverFileName(CommandText(name)) ||
        ::fstatat(folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(file.st_mode) || !IsUsers(file) || !IsSealed(file) || file.st_nlink != 1) {
      return std::nullopt;
    }
  }
  return names;
}

// A folder of the place, open, with what it was when it was checked.
struct CheckedFolder {
  int place;
  std::string name;
  fs::path path;
  const FileDescriptor& folder;
  const struct stat& status;
};

// Whether the name in the place is still the folder checked.
bool StillNamed(const CheckedFolder& checked) {
  struct stat now {};
  return ::fstatat(checked.place, checked.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         now.st_dev == checked.status.st_dev && now.st_ino == checked.status.st_ino;
}

bool RemoveFolder(const CheckedFolder& checked, const std::vector<std::string>& files,
                  sheet::ReasonLog& log) {
  // Sealed again, what could not be removed stays one of ours, to be tried at a later start.
  const auto refuse = [&](const fs::path& what, int error) {
    log.Note("Removing " + what.string() + ", handed over before: it cannot be removed: " +
             std::generic_category().message(error));
    ::fchmod(checked.folder.get(), kSealedFolder);
    return false;
  };
  // Whether the folder can leave the place is known before anything in it goes, so that a folder
  // that has to stay stays whole.
  if (::faccessat(checked.place, ".", W_OK | X_OK, AT_EACCESS) != 0) {
    return refuse(checked.path, errno);
  }
  if (::fchmod(checked.folder.get(), S_IRWXU) != 0) return refuse(checked.path, errno);
  for (const std::string& file : files) {
    if (::unlinkat(checked.folder.get(), file.c_str(), 0) != 0) {
      return refuse(checked.path / file, errno);
    }
  }
  if (!StillNamed(checked)) return refuse(checked.path, ENOENT);
  if (::unlinkat(checked.place, checked.name.c_str(), AT_REMOVEDIR) != 0) {
    return refuse(checked.path, errno);
  }
  return true;
}

int RemoveFromPlace(const fs::path& placePath, const QDateTime& sealedBefore,
                    sheet::ReasonLog& log) {
  const FileDescriptor place(::open(placePath.c_str(), kOpenFolder));
  struct stat placeStatus {};
  if (!place || ::fstat(place.get(), &placeStatus) != 0 || !IsUsers(placeStatus) ||
      (placeStatus.st_mode & (S_IRWXG | S_IRWXO))) {
    return 0;
  }
  const auto names = Names(place.get());
  if (!names) return 0;
  const qint64 before = sealedBefore.toMSecsSinceEpoch();
  int removed = 0;
  for (const std::string& name : *names) {
    if (!IsHandOverFolderName(CommandText(name))) continue;
    const FileDescriptor folder(::openat(place.get(), name.c_str(), kOpenFolder));
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || !IsUsers(status) || !IsSealed(status) ||
        qint64{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1000000 >= before) {
      continue;
    }
    const CheckedFolder checked{place.get(), name, placePath / name, folder, status};
    const auto files = HandedOverFiles(folder.get());
    if (!files) {
      log.Note("Keeping " + checked.path.string() + ": it holds more than a workbook");
      continue;
    }
    if (RemoveFolder(checked, *files, log)) ++removed;
  }
  return removed;
}

}  // namespace

bool SealHandOverFolder(const fs::path& file, sheet::ReasonLog& log) {
  const FileDescriptor folder(::open(file.parent_path().c_str(), kOpenFolder));
  const FileDescriptor handed(
      folder ? ::openat(folder.get(), file.filename().c_str(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
             : -1);
  // Only what the user made is sealed: the file handed over, and its folder.
  const auto seal = [](const FileDescriptor& entry, mode_t sealed) {
    struct stat status {};
    if (::fstat(entry.get(), &status) != 0) return errno;
    if (!IsUsers(status)) return EPERM;
    return ::fchmod(entry.get(), sealed) == 0 ? 0 : errno;
  };
  int error = folder && handed ? seal(handed, kSealedFile) : errno;
  if (!error) error = seal(folder, kSealedFolder);
  if (!error) return true;
  log.Note("Making " + file.string() + " read-only: " + std::generic_category().message(error));
  return false;
}

int RemoveHandOverFoldersSealedBefore(const QDateTime& sealedBefore, sheet::ReasonLog& log) {
  int removed = 0;
  for (const fs::path& place : HandOverPlacesInUse()) {
    removed += RemoveFromPlace(place, sealedBefore, log);
  }
  return removed;
}

}  // namespace desktop
