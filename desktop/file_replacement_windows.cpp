#include <windows.h>

#include <system_error>

#include "desktop/file_replacement.h"

namespace desktop {

std::optional<std::string> ReplaceWith(const QString& to, const QString& from) {
  if (MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                  reinterpret_cast<const wchar_t*>(to.utf16()), MOVEFILE_REPLACE_EXISTING)) {
    return std::nullopt;
  }
  return std::system_category().message(static_cast<int>(GetLastError()));
}

}  // namespace desktop
