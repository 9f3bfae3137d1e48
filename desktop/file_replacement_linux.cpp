#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "desktop/file_replacement.h"
#include "desktop/platform_paths.h"

namespace desktop {

namespace {

constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

}  // namespace

std::optional<std::string> ReplaceWith(const QString& to, QFile& written) {
  const std::string target = CommandPart(to);
  struct stat replaced {};
  int error = 0;
  // Never a set-id or execute bit, which notes do not need; and only the bits of notes of the
  // user's own, not of a file another user put there to have them chosen.
  if (::lstat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
      replaced.st_uid == ::geteuid() &&
      ::fchmod(written.handle(), replaced.st_mode & kReadWrite) != 0) {
    error = errno;
  }
  if (!error && ::fdatasync(written.handle()) != 0) error = errno;
  written.close();
  if (!error && std::rename(CommandPart(written.fileName()).c_str(), target.c_str()) != 0) {
    error = errno;
  }
  if (!error) return std::nullopt;
  return std::generic_category().message(error);
}

}  // namespace desktop
