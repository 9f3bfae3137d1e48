#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/checked_folders.h"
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

std::string Message(int error) { return std::generic_category().message(error); }

// The files of a folder, where all of them are sealed files handed over, the user's, and under no
// other name anywhere; else why the folder is kept.
struct HandedOver {
  std::vector<std::string> files;
  std::string kept;
};

HandedOver HandedOverFiles(int folder) {
  const auto names = FolderNames(folder);
  if (!names) return {{}, "it cannot be listed: " + Message(errno)};
  for (const std::string& name : *names) {
    if (!IsHandedOverFileName(CommandText(name))) return {{}, "it holds more than a workbook"};
    struct stat file {};
    if (::fstatat(folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) {
      return {{}, "its workbook cannot be examined: " + Message(errno)};
    }
    if (S_ISLNK(file.st_mode)) return {{}, "its workbook is a link"};
    if (!S_ISREG(file.st_mode)) return {{}, "its workbook is not a file"};
    if (!IsUsers(file)) return {{}, "its workbook is another user's"};
    if (!IsSealed(file)) return {{}, "its workbook is no longer read-only"};
    if (file.st_nlink != 1) return {{}, "its workbook has other names too"};
  }
  return {*names, {}};
}

// Why a name of ours in the place could not be opened as a folder.
std::string NotOpened(int place, const std::string& name, int error) {
  struct stat entry {};
  if (::fstatat(place, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(entry.st_mode)) return "it is a link";
    if (!S_ISDIR(entry.st_mode)) return "it is not a folder";
  }
  return "it cannot be opened: " + Message(error);
}

// A folder of the place, open, with what it was when it was checked.
struct CheckedFolder {
  int place;
  std::string name;
  fs::path path;
  const FileDescriptor& folder;
  const struct stat& status;
};

// Why the name in the place is no longer the folder checked; none where it still is.
std::optional<std::string> NoLongerNamed(const CheckedFolder& checked) {
  struct stat now {};
  if (::fstatat(checked.place, checked.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
    return Message(errno);
  }
  if (now.st_dev != checked.status.st_dev || now.st_ino != checked.status.st_ino) {
    return "its name has been given to something else";
  }
  return std::nullopt;
}

bool RemoveFolder(const CheckedFolder& checked, const std::vector<std::string>& files,
                  sheet::ReasonLog& log) {
  // Sealed again, what could not be removed stays one of ours, to be tried at a later start.
  const auto refuse = [&](const fs::path& what, const std::string& reason) {
    log.Note("Removing " + what.string() + ", handed over before: it cannot be removed: " + reason);
    ::fchmod(checked.folder.get(), kSealedFolder);
    return false;
  };
  // Whether the folder can leave the place is known before anything in it goes, so that a folder
  // that has to stay stays whole.
  if (::faccessat(checked.place, ".", W_OK | X_OK, AT_EACCESS) != 0) {
    return refuse(checked.path, Message(errno));
  }
  if (::fchmod(checked.folder.get(), S_IRWXU) != 0) return refuse(checked.path, Message(errno));
  for (const std::string& file : files) {
    if (::unlinkat(checked.folder.get(), file.c_str(), 0) != 0) {
      return refuse(checked.path / file, Message(errno));
    }
  }
  if (const auto moved = NoLongerNamed(checked)) return refuse(checked.path, *moved);
  if (::unlinkat(checked.place, checked.name.c_str(), AT_REMOVEDIR) != 0) {
    return refuse(checked.path, Message(errno));
  }
  return true;
}

int RemoveFromPlace(const fs::path& placePath, const QDateTime& sealedBefore,
                    sheet::ReasonLog& log) {
  const auto skip = [&](const std::string& reason) {
    log.Note("Not looking for hand-overs in " + placePath.string() + ": " + reason);
    return 0;
  };
  const OpenedFolder place = OpenPrivateFolder(placePath);
  if (!place.folder) return place.error == ENOENT ? 0 : skip(place.refusal);
  const auto names = FolderNames(place.folder.get());
  if (!names) return skip("it cannot be listed: " + Message(errno));
  const qint64 before = sealedBefore.toMSecsSinceEpoch();
  int removed = 0;
  for (const std::string& name : *names) {
    if (!IsHandOverFolderName(CommandText(name))) continue;
    const fs::path path = placePath / name;
    const auto keep = [&](const std::string& reason) {
      log.Note("Keeping " + path.string() + ": " + reason);
    };
    const FileDescriptor folder(::openat(place.folder.get(), name.c_str(), kOpenFolder));
    struct stat status {};
    if (!folder) {
      keep(NotOpened(place.folder.get(), name, errno));
      continue;
    }
    if (::fstat(folder.get(), &status) != 0) {
      keep("it cannot be examined: " + Message(errno));
      continue;
    }
    if (!IsUsers(status)) {
      keep("it is another user's");
      continue;
    }
    if (qint64{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1000000 >= before) {
      continue;
    }
    if (!IsSealed(status)) {
      keep("it is no longer read-only");
      continue;
    }
    const HandedOver handedOver = HandedOverFiles(folder.get());
    if (!handedOver.kept.empty()) {
      keep(handedOver.kept);
      continue;
    }
    const CheckedFolder checked{place.folder.get(), name, path, folder, status};
    if (RemoveFolder(checked, handedOver.files, log)) ++removed;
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
  // Only what the user made is sealed, the file handed over and its folder, and neither where
  // either is another's.
  const auto mayBeSealed = [](const FileDescriptor& entry) {
    struct stat status {};
    if (::fstat(entry.get(), &status) != 0) return errno;
    return IsUsers(status) ? 0 : EPERM;
  };
  int error = folder && handed ? 0 : errno;
  if (!error) error = mayBeSealed(handed);
  if (!error) error = mayBeSealed(folder);
  if (!error && ::fchmod(handed.get(), kSealedFile) != 0) error = errno;
  if (!error && ::fchmod(folder.get(), kSealedFolder) != 0) error = errno;
  if (!error) return true;
  log.Note("Making " + file.string() + " read-only: " + Message(error));
  return false;
}

int RemoveHandOverFoldersSealedBefore(const QDateTime& sealedBefore, sheet::ReasonLog& log) {
  int removed = 0;
  for (const fs::path& place : HandOverPlacesInUse(log)) {
    removed += RemoveFromPlace(place, sealedBefore, log);
  }
  return removed;
}

}  // namespace desktop
