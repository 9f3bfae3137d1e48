#include <windows.h>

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
  const int size =
      WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &lost);
  if (size <= 0 || lost) return utf8;
  QByteArray encoded(size, '\0');
  WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, length, encoded.data(), size, nullptr,
                      nullptr);
  return encoded;
}

}  // namespace

QByteArray EncodeForSystem(const QString& text) { return EncodeWithCodePage(text, GetACP()); }

// Named character sets are a matter of the other platforms; here the text stays UTF-8.
QByteArray EncodeAs(const QString& text, const char*) { return text.toUtf8(); }

}  // namespace desktop
