#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "desktop/checked_folders.h"
#include "desktop/program_folder.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

std::string Refusal(const fs::path& folder, const std::string& reason) {
  return "Not starting from " + folder.string() + ": " + reason +
         ". Qt would load plugins and a qt.conf put there with your rights: move the program into "
         "a folder of yours or root's that no one else can write into, reached through folders "
         "that no one else can change.";
}

}  // namespace

std::optional<std::string> ProgramFolderRefusal() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    return "Not starting: the program's own folder cannot be told from /proc/self/exe (" +
           error.message() + "), and Qt would load plugins from it unchecked.";
  }
  const fs::path folder = program.parent_path();
  const OpenedFolder opened = OpenSoundFolder(folder);
  if (!opened.folder) return Refusal(folder, opened.refusal);
  struct stat status {};
  if (::fstat(opened.folder.get(), &status) != 0) {
    return Refusal(folder, std::generic_category().message(errno));
  }
  // The walk lets others write into a sticky folder, as into /tmp; here a new name is enough.
  if (status.st_mode & (S_IWGRP | S_IWOTH)) {
    return Refusal(folder, "others can write into " + opened.path.string());
  }
  return std::nullopt;
}

}  // namespace desktop
