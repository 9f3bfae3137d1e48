// The program Windows opens .xlsx files with, and the default action on a file, under a file type
// registered by the test.
#include "desktop/file_association.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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

TEST_F(FileAssociation, DefaultActionIsFoundAndRunOnTheFile) {
  EXPECT_FALSE(HasDefaultAction(kExtension));
  SetDefault(kExtension, L"LoanTest.Sheet");
  // As with a spreadsheet template, the default action is "new"; it copies the file beside it.
  SetDefault(L"LoanTest.Sheet\\shell", L"new");
  SetDefault(L"LoanTest.Sheet\\shell\\new\\command", L"cmd.exe /c copy \"%1\" \"%1.new\"");
  EXPECT_TRUE(HasDefaultAction(kExtension));

  const auto folder = std::filesystem::temp_directory_path() / "loan-test-default-action";
  std::filesystem::create_directories(folder);
  const auto file = folder / L"schedule.loantest";
  std::ofstream(file) << "schedule";
  auto copy = file;
  copy += L".new";
  ASSERT_TRUE(OpenWithDefaultAction(file.wstring()));
  for (int waited = 0; waited < 100 && !std::filesystem::exists(copy); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(std::filesystem::exists(copy));
  std::filesystem::remove_all(folder);
}

TEST_F(FileAssociation, FileWithoutDefaultActionIsNotOpened) {
  EXPECT_FALSE(OpenWithDefaultAction(L"C:\\no-such-folder\\schedule.loantest"));
}

}  // namespace
}  // namespace desktop
