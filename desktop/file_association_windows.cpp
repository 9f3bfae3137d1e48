#include <windows.h>

#include <shlwapi.h>

#include "desktop/file_association.h"

namespace desktop {

std::optional<std::wstring> ProgramOpening(const std::wstring& extension) {
  wchar_t path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  if (FAILED(AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, extension.c_str(),
                               L"open", path, &length))) {
    return std::nullopt;
  }
  const std::wstring program(path);
  if (program.empty()) return std::nullopt;
  return program;
}

}  // namespace desktop
