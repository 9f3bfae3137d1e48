#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <system_error>

#include "desktop/checked_folders.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// Links followed on the way at most, as the kernel follows 40.
constexpr int kMostLinks = 40;

bool IsUsersOrRoots(const struct stat& entry) {
  return entry.st_uid == ::geteuid() || entry.st_uid == 0;
}

OpenedFolder Refused(const fs::path& path, std::string reason, int error = 0) {
  return {FileDescriptor(-1), path, std::move(reason), error};
}

OpenedFolder Failed(const fs::path& path, const fs::path& step, int error) {
  return Refused(path, step.string() + ": " + std::generic_category().message(error), error);
}

// Why someone other than the user or root could change what the folder holds: it is another's,
// or others may write into it, and not only as into /tmp, where no one may rename or remove what
// is not theirs.
std::optional<std::string> OthersChange(const struct stat& folder, const fs::path& path) {
  if (!S_ISDIR(folder.st_mode)) return path.string() + " is not a folder";
  if (!IsUsersOrRoots(folder)) return path.string() + " is another user's";
  if (!(folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWGRP | S_IWOTH))) {
    return "others can write into " + path.string();
  }
  return std::nullopt;
}

std::deque<std::string> Steps(const fs::path& path) {
  std::deque<std::string> steps;
  for (const fs::path& step : path.relative_path()) steps.push_back(step.string());
  return steps;
}

fs::path PathOf(const std::vector<std::string>& names) {
  fs::path path = "/";
  for (const std::string& name : names) path /= name;
  return path;
}

}  // namespace

OpenedFolder OpenSoundFolder(const fs::path& path) {
  // The folders walked into, from the root, and their names; ".." goes back a folder.
  std::vector<FileDescriptor> folders;
  std::vector<std::string> names;
  folders.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  if (!folders.back() || ::fstat(folders.back().get(), &status) != 0) {
    return Failed(path, "/", errno);
  }
  if (const auto why = OthersChange(status, "/")) return Refused(path, *why);
  std::deque<std::string> ahead = Steps(path);
  int links = 0;
  while (!ahead.empty()) {
    const std::string name = ahead.front();
    ahead.pop_front();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) {
        names.pop_back();
        folders.pop_back();
      }
      continue;
    }
    const fs::path step = PathOf(names) / name;
    FileDescriptor entry(
        ::openat(folders.back().get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry || ::fstat(entry.get(), &status) != 0) return Failed(path, step, errno);
    if (S_ISLNK(status.st_mode)) {
      if (!IsUsersOrRoots(status)) {
        return Refused(path, step.string() + " is a link of another user's");
      }
      if (++links > kMostLinks) return Failed(path, step, ELOOP);
      std::string target(PATH_MAX, '\0');
      const ssize_t length = ::readlinkat(entry.get(), "", target.data(), target.size());
      if (length < 0) return Failed(path, step, errno);
      target.resize(static_cast<size_t>(length));
      if (fs::path(target).is_absolute()) {
        while (folders.size() > 1) folders.pop_back();
        names.clear();
      }
      const std::deque<std::string> further = Steps(target);
      ahead.insert(ahead.begin(), further.begin(), further.end());
      continue;
    }
    if (const auto why = OthersChange(status, step)) return Refused(path, *why);
    folders.push_back(std::move(entry));
    names.push_back(name);
  }
  return {std::move(folders.back()), PathOf(names), {}, 0};
}

std::optional<std::string> NotPrivate(const struct stat& folder, const fs::path& path) {
  if (S_ISLNK(folder.st_mode)) return path.string() + " is a link";
  if (!S_ISDIR(folder.st_mode)) return path.string() + " is not a folder";
  if (folder.st_uid != ::geteuid()) return path.string() + " is another user's";
  if (folder.st_mode & (S_IRWXG | S_IRWXO)) return "others can reach " + path.string();
  return std::nullopt;
}

OpenedFolder OpenPrivateFolder(const fs::path& path) {
  FileDescriptor folder(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (!folder || ::fstat(folder.get(), &status) != 0) return Failed(path, path, errno);
  if (const auto why = NotPrivate(status, path)) return Refused(path, *why);
  return {std::move(folder), path, {}, 0};
}

std::optional<std::vector<std::string>> FolderNames(int folder) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!listing) {
    const int error = errno;
    if (listed >= 0) ::close(listed);
    errno = error;
    return std::nullopt;
  }
  std::vector<std::string> names;
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (!entry) {
      error = errno;
      break;
    }
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  if (error) {
    errno = error;
    return std::nullopt;
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace desktop
