// The program Windows opens .xlsx files with, under a file type registered by the test.
#include "desktop/file_association.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace desktop {
namespace {

constexpr const wchar_t* kExtension = L".loantest";

void SetDefault(const std::wstring& key, const std::wstring& value) {
  HKEY opened = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &opened, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(opened);
}

class FileAssociation : public testing::Test {
 protected:
  void TearDown() override {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kExtension);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"LoanTest.Sheet");
  }
};

TEST_F(FileAssociation, NamesTheRegisteredProgram) {
  SetDefault(kExtension, L"LoanTest.Sheet");
  SetDefault(L"LoanTest.Sheet\\shell\\open\\command", L"\"C:\\windows\\notepad.exe\" \"%1\"");
  const auto program = ProgramOpening(kExtension);
  ASSERT_TRUE(program);
  EXPECT_NE(program->find(L"notepad.exe"), std::wstring::npos);
}

TEST_F(FileAssociation, UnknownTypeHasNoProgram) { EXPECT_FALSE(ProgramOpening(kExtension)); }

}  // namespace
}  // namespace desktop
