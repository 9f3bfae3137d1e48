#include <windows.h>

#include <cstdio>

// libxlsxwriter, as built for Windows, keeps the parts of a workbook in files from the C library's
// tmpfile() until it packs them. The Windows C library makes those in the root folder of the
// current drive, where an ordinary user may not create files, so that no workbook could be
// written. This tmpfile, linked in place of the C library's, makes them in the user's temporary
// folder instead, deleted once closed as the C library's are.
extern "C" FILE* tmpfile() {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return nullptr;
  // Made, empty, under a name no other file there has.
  wchar_t name[MAX_PATH] = {};
  if (GetTempFileNameW(folder, L"lxw", 0, name) == 0) return nullptr;
  // Read and written in binary as the C library's are; kept in memory where it can be (T) and
  // deleted when closed or when the program ends (D).
  FILE* file = _wfopen(name, L"w+bTD");
  if (!file) DeleteFileW(name);
  return file;
}
