#pragma once

#include <string>

namespace desktop {

// Whether the program is one of LibreOffice's for Windows (soffice.exe, or scalc.exe that starts
// it for spreadsheets), which opens a file given after -n as a new untitled document.
bool IsLibreOfficeProgram(const std::wstring& program);

}  // namespace desktop
