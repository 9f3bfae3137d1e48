#include "file_association.h"

#include <windows.h>

#include <shlwapi.h>

#include "com_handles.h"

namespace sheet {

std::optional<std::string> ProgramOpening(const std::wstring& extension) {
  wchar_t path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  if (FAILED(AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, extension.c_str(),
                               L"open", path, &length))) {
    return std::nullopt;
  }
  const int size = static_cast<int>(wcslen(path));
  if (size == 0) return std::nullopt;
  return Utf8(path, size);
}

}  // namespace sheet
