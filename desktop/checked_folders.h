#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/file_descriptor.h"

// Folders opened only once they are checked, and acted on through their descriptors from then on:
// no one but the user, or root, can change what such a folder holds or swap it for another. Linux.
namespace desktop {

// A folder, open, under its path without links; or, where it was refused, why, and the system's
// error where one came (ENOENT: nothing has the name).
struct OpenedFolder {
  FileDescriptor folder{-1};
  std::filesystem::path path;
  std::string refusal;
  int error = 0;
};

// The folder of an absolute path, walked from the root one name at a time as the path gives them,
// as another user cannot change: every folder on the way the user's or root's and writable by no
// one else unless sticky as /tmp is, and every link on the way, which is followed, the user's or
// root's (it lies in such a folder), as the kernel's protected_symlinks would have it.
OpenedFolder OpenSoundFolder(const std::filesystem::path& path);

// The folder of the path, opened without following a link, where it is the user's own: theirs, and
// reachable by no one else.
OpenedFolder OpenPrivateFolder(const std::filesystem::path& path);

// Why a folder of that status at that path is not the user's own; none where it is.
std::optional<std::string> NotPrivate(const struct stat& folder, const std::filesystem::path& path);

// The names in an open folder, in order; none, with the system's error in errno, where it cannot be
// listed.
std::optional<std::vector<std::string>> FolderNames(int folder);

}  // namespace desktop
