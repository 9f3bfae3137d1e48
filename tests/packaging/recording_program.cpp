// A stand-in for a program that the installer starts: icacls, whose permissions Wine does not
// keep, so that what the installer asked of it can be read; or an uninstaller that another user
// put in the place of an earlier installation's, so that it shows whether it ran. It adds to the
// file that LOAN_TEST_RECORD names its command line and, where its first argument is a folder,
// what that folder holds, and ends with the exit code that LOAN_TEST_EXIT_CODE gives (0 without).
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (const wchar_t* record = _wgetenv(L"LOAN_TEST_RECORD")) {
    std::ofstream out(std::filesystem::path(record), std::ios::app | std::ios::binary);
    out << Utf8(GetCommandLineW()) << '\n';
    std::error_code error;
    if (argc > 1 && std::filesystem::is_directory(argv[1], error)) {
      out << "  holds:";
      for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        out << ' ' << Utf8(entry.path().filename().wstring());
      }
      out << '\n';
    }
  }
  const wchar_t* code = _wgetenv(L"LOAN_TEST_EXIT_CODE");
  return code ? _wtoi(code) : 0;
}
