#include <iconv.h>
#include <langinfo.h>

#include <cstddef>

#include "desktop/system_charset.h"

namespace desktop {

QByteArray EncodeForSystem(const QString& text) { return EncodeAs(text, nl_langinfo(CODESET)); }

QByteArray EncodeAs(const QString& text, const char* codeset) {
  const QByteArray utf8 = text.toUtf8();
  if (qstricmp(codeset, "UTF-8") == 0) return utf8;
  const iconv_t converter = iconv_open(codeset, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return utf8;
  // Four bytes a character is the most any character set needs.
  QByteArray encoded(utf8.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(utf8.constData());
  std::size_t inLeft = static_cast<std::size_t>(utf8.size());
  char* out = encoded.data();
  std::size_t outLeft = static_cast<std::size_t>(encoded.size());
  const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!whole) return utf8;
  encoded.truncate(encoded.size() - static_cast<qsizetype>(outLeft));
  return encoded;
}

}  // namespace desktop
