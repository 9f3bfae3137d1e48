// LibreOffice's programs for Windows, told from others by their file names.
#include "desktop/libreoffice_program.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

struct Program {
  const wchar_t* path;
  bool isLibreOffice;
};

class LibreOfficeProgram : public testing::TestWithParam<Program> {};

TEST_P(LibreOfficeProgram, IsToldByItsFileName) {
  EXPECT_EQ(IsLibreOfficeProgram(GetParam().path), GetParam().isLibreOffice);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, LibreOfficeProgram,
    testing::Values(Program{L"C:\\Program Files\\LibreOffice\\program\\scalc.exe", true},
                    Program{L"C:\\Program Files\\LibreOffice\\program\\soffice.exe", true},
                    Program{L"D:/Apps/LibreOffice/program/SOFFICE.EXE", true},
                    Program{L"scalc.exe", true},
                    Program{L"C:\\Program Files\\Microsoft Office\\root\\Office16\\EXCEL.EXE",
                            false},
                    Program{L"C:\\Users\\me\\AppData\\Local\\Kingsoft\\WPS Office\\et.exe", false},
                    Program{L"C:\\Program Files\\LibreOffice\\program\\swriter.exe", false},
                    Program{L"C:\\tools\\scalc.exe.bak", false},
                    Program{L"C:\\scalc.exe\\notepad.exe", false}, Program{L"", false}));

}  // namespace
}  // namespace desktop
