#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "desktop/platform_paths.h"
#include "desktop/users_own_folder.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// The folders of the installed system and its packages.
constexpr std::array<std::string_view, 11> kSystemFolders = {
    "bin", "boot", "etc", "lib", "lib32", "lib64", "libx32", "opt", "sbin", "usr", "var"};

bool IsSystemFolder(const fs::path& canonical) {
  const fs::path top = *canonical.relative_path().begin();
  for (const std::string_view system : kSystemFolders) {
    if (top == system) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> NotTheUsersOwn(const QString& folder) {
  std::error_code error;
  // As it is reached, whatever links lead there.
  const fs::path canonical = fs::canonical(FileSystemPath(folder), error);
  if (error) return CommandPart(folder) + ": " + error.message();
  struct stat status {};
  if (::stat(canonical.c_str(), &status) != 0) {
    return canonical.string() + ": " + std::generic_category().message(errno);
  }
  if (status.st_uid != ::geteuid()) return canonical.string() + " is not the user's";
  if (IsSystemFolder(canonical)) return canonical.string() + " is a system folder";
  return std::nullopt;
}

}  // namespace desktop
