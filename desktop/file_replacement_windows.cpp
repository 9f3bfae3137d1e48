#include <windows.h>

#include <system_error>

#include "desktop/file_replacement.h"

namespace desktop {

namespace {

const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// Puts what Windows holds of the file in its cache on disk.
bool Flushed(const QString& file) {
  const HANDLE handle = CreateFileW(Wide(file), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool flushed = FlushFileBuffers(handle);
  const DWORD error = GetLastError();
  CloseHandle(handle);
  SetLastError(error);
  return flushed;
}

}  // namespace

std::optional<std::string> ReplaceWith(const QString& to, QFile& written) {
  written.close();
  const QString from = written.fileName();
  if (Flushed(from) &&
      MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return std::nullopt;
  }
  return std::system_category().message(static_cast<int>(GetLastError()));
}

}  // namespace desktop
