#include <cerrno>
#include <cstdio>
#include <system_error>

#include "desktop/file_replacement.h"
#include "desktop/platform_paths.h"

namespace desktop {

std::optional<std::string> ReplaceWith(const QString& to, const QString& from) {
  if (std::rename(CommandPart(from).c_str(), CommandPart(to).c_str()) == 0) return std::nullopt;
  return std::generic_category().message(errno);
}

}  // namespace desktop
