#include <windows.h>

#include <cstring>

#include "desktop/system_charset.h"

namespace desktop {

namespace {

// The text in the code page, or in UTF-8 where a character of it has no place there: a Chinese
// text on an English system would otherwise come out as question marks.
QByteArray EncodeWithCodePage(const QString& text, UINT codePage) {
  const QByteArray utf8 = text.toUtf8();
  if (codePage == CP_UTF8 || text.isEmpty()) return utf8;
  const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
  const int length = static_cast<int>(text.size());
  BOOL lost = FALSE;
  // Code pages of several bytes a character take no substitution flags.
  const DWORD flags = codePage == 54936 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL* lostAt = codePage == 54936 ? nullptr : &lost;
  const int size = WideCharToMultiByte(codePage, flags, wide, length, nullptr, 0, nullptr, lostAt);
  if (size <= 0 || lost) return utf8;
  QByteArray encoded(size, '\0');
  WideCharToMultiByte(codePage, flags, wide, length, encoded.data(), size, nullptr, lostAt);
  return lost ? utf8 : encoded;
}

}  // namespace

QByteArray EncodeForSystem(const QString& text) { return EncodeWithCodePage(text, GetACP()); }

// The character sets named as the C library names them, by their code pages.
QByteArray EncodeAs(const QString& text, const char* codeset) {
  struct Named {
    const char* name;
    UINT codePage;
  };
  constexpr Named kCodePages[] = {{"UTF-8", CP_UTF8},   {"GB18030", 54936},
                                  {"GBK", 936},         {"CP936", 936},
                                  {"BIG5", 950},        {"ANSI_X3.4-1968", 20127},
                                  {"ISO-8859-1", 28591}};
  for (const auto& named : kCodePages) {
    if (_stricmp(codeset, named.name) == 0) return EncodeWithCodePage(text, named.codePage);
  }
  return text.toUtf8();
}

}  // namespace desktop
