#include "openers.h"

#include <windows.h>

#include <fstream>
#include <sstream>

Openers::Openers(bool xlsx) {
  RemoveAll();
  std::filesystem::create_directories(folder);
  SetEnvironmentVariableW(L"LOAN_TEST_OPENED", folder.c_str());
  const std::wstring command = L"\"" + ProgramFolder() + L"fake_opener.exe\" \"%1\"";
  classes_.Set(L"https", L"\\shell\\open\\command", command);
  if (xlsx) {
    classes_.Set(L".xlsx", L"", L"LoanTest.Workbook");
    classes_.Set(L"LoanTest.Workbook", L"\\shell\\open\\command", command);
  }
}

Openers::~Openers() { RemoveAll(); }

std::string Openers::Opened() const { return Contents(folder / L"opened.txt"); }

// What an earlier run left too, read-only or not.
void Openers::RemoveAll() const {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    std::filesystem::permissions(entry, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(folder, ignored);
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
