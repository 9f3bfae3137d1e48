#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include "desktop/file_association.h"

namespace desktop {

bool HasDefaultAction(const std::wstring& extension) {
  DWORD length = 0;
  // Without a verb the query is for the default one; asking only for the length suffices.
  const HRESULT found = AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_COMMAND,
                                          extension.c_str(), nullptr, nullptr, &length);
  return (found == S_OK || found == S_FALSE) && length > 1;
}

std::wstring DefaultActionProgram(const std::wstring& extension) {
  DWORD length = 0;
  HRESULT found = AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE,
                                    extension.c_str(), nullptr, nullptr, &length);
  if ((found != S_OK && found != S_FALSE) || length <= 1) return {};
  std::wstring program(length, L'\0');
  // Should the association change in between, a path cut short is refused rather than returned.
  found = AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE,
                            extension.c_str(), nullptr, program.data(), &length);
  if (found != S_OK) return {};
  program.resize(wcsnlen(program.c_str(), program.size()));
  return program;
}

bool OpenWithDefaultAction(const std::wstring& file) {
  SHELLEXECUTEINFOW execute = {};
  execute.cbSize = sizeof(execute);
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpFile = file.c_str();
  execute.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&execute) != FALSE;
}

}  // namespace desktop
