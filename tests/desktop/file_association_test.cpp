// The default action on a file, as a double-click runs it, under a file type registered by the
// test.
#include "desktop/file_association.h"
#include "desktop/libreoffice_program.h"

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

TEST_F(FileAssociation, DefaultActionIsFoundAndRunOnTheFile) {
  EXPECT_FALSE(HasDefaultAction(kExtension));
  SetDefault(kExtension, L"LoanTest.Sheet");
  // The default action is the one the type names, not always "open"; this one copies the file
  // beside it.
  SetDefault(L"LoanTest.Sheet\\shell", L"new");
  SetDefault(L"LoanTest.Sheet\\shell\\new\\command", L"cmd.exe /c copy \"%1\" \"%1.new\"");
  EXPECT_TRUE(HasDefaultAction(kExtension));

  const auto folder = std::filesystem::temp_directory_path() / "loan-test-default-action";
  std::filesystem::remove_all(folder);  // a copy left by an earlier run would pass for this one's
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

TEST_F(FileAssociation, ProgramOfTheDefaultActionIsNamed) {
  EXPECT_EQ(DefaultActionProgram(kExtension), L"");
  // The shell names only a program that exists, so a copy of cmd.exe stands in for LibreOffice's
  // program for spreadsheets, in a folder whose name has blanks as the usual one has.
  const auto folder = std::filesystem::temp_directory_path() / "loan test program";
  std::filesystem::create_directories(folder);
  const auto program = folder / L"scalc.exe";
  wchar_t system[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  std::filesystem::copy_file(std::filesystem::path(system) / L"cmd.exe", program,
                             std::filesystem::copy_options::overwrite_existing);
  SetDefault(kExtension, L"LoanTest.Sheet");
  SetDefault(L"LoanTest.Sheet\\shell\\open\\command", L"\"" + program.wstring() + L"\" -o \"%1\"");

  const std::wstring named = DefaultActionProgram(kExtension);
  EXPECT_TRUE(std::filesystem::equivalent(named, program)) << std::filesystem::path(named);
  EXPECT_TRUE(IsLibreOfficeProgram(named));
  std::filesystem::remove_all(folder);
}

TEST_F(FileAssociation, FileWithoutDefaultActionIsNotOpened) {
  EXPECT_FALSE(OpenWithDefaultAction(L"C:\\no-such-folder\\schedule.loantest"));
}

}  // namespace
}  // namespace desktop
