#include "desktop/libreoffice_program.h"

#include <algorithm>
#include <array>
#include <cwctype>

namespace desktop {

bool IsLibreOfficeProgram(const std::wstring& program) {
  std::wstring name = program.substr(program.find_last_of(L"\\/") + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  constexpr std::array<const wchar_t*, 2> kNames = {L"soffice.exe", L"scalc.exe"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace desktop
