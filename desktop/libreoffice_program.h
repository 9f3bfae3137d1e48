#pragma once

#include <string>

namespace desktop {

// Whether the program is one of LibreOffice's for Windows (soffice.exe, or scalc.exe that starts
// it for spreadsheets), which opens a file given after -n as a new untitled document. Apache
// OpenOffice's programs of the same names take -n alike.
bool IsLibreOfficeProgram(const std::wstring& program);

}  // namespace desktop
