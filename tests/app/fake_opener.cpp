// Stands in for the programs the desktop opens a web address or a file with: it notes what it
// was given, a line each, in "opened.txt" of the folder that LOAN_TEST_OPENED names, and copies a
// file it was given into that folder, since the program's own copy may go once it is handed over.
#include <windows.h>

#include <filesystem>
#include <fstream>

int wmain(int argc, wchar_t* argv[]) {
  wchar_t folder[MAX_PATH] = {};
  if (argc < 2 || GetEnvironmentVariableW(L"LOAN_TEST_OPENED", folder, MAX_PATH) == 0) return 1;
  const std::filesystem::path record = std::filesystem::path(folder) / L"opened.txt";
  const std::filesystem::path given = argv[1];
  std::error_code error;
  if (std::filesystem::is_regular_file(given, error)) {
    // The copy is the test's to remove, though the file handed over is read-only.
    const auto copy = record.parent_path() / given.filename();
    std::filesystem::copy_file(given, copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) return 1;
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
  }
  const std::u8string text = given.u8string();
  std::ofstream(record, std::ios::app | std::ios::binary)
      << std::string(text.begin(), text.end()) << '\n';
  return 0;
}
