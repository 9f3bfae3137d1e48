// The temporary files libxlsxwriter keeps a workbook's parts in, on Windows: in the user's
// temporary folder, readable and writable in binary, and gone once closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <io.h>
#include <cstdio>
#include <cwctype>
#include <string>

namespace {

std::wstring Lower(std::wstring text) {
  for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The full name of the file the stream is open on, without the \\?\ that Windows puts first.
std::wstring NameOf(FILE* file) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  wchar_t name[MAX_PATH + 8] = {};
  const DWORD length = GetFinalPathNameByHandleW(handle, name, MAX_PATH + 8, FILE_NAME_NORMALIZED);
  if (length == 0 || length >= MAX_PATH + 8) return {};
  std::wstring full(name, length);
  return full.starts_with(L"\\\\?\\") ? full.substr(4) : full;
}

std::wstring TemporaryFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, folder);
  wchar_t full[MAX_PATH + 1] = {};
  GetLongPathNameW(folder, full, MAX_PATH + 1);
  return full;
}

TEST(TemporaryFiles, AreInTheUsersTemporaryFolderAndGoWhenClosed) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::wstring name = NameOf(file);
  EXPECT_EQ(Lower(name).find(Lower(TemporaryFolder())), 0u)
      << "in " << std::string(name.begin(), name.end());

  const char written[] = "<row r=\"1\">\n\0\xff";
  ASSERT_EQ(std::fwrite(written, 1, sizeof written, file), sizeof written);
  std::rewind(file);
  char read[sizeof written] = {};
  ASSERT_EQ(std::fread(read, 1, sizeof read, file), sizeof read);
  EXPECT_EQ(std::string(read, sizeof read), std::string(written, sizeof written));

  std::fclose(file);
  EXPECT_EQ(GetFileAttributesW(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
