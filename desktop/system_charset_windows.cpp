#include "desktop/system_charset.h"

namespace desktop {

// Qt's 8-bit local encoding on Windows is the ANSI code page.
QByteArray EncodeForSystem(const QString& text) { return text.toLocal8Bit(); }

// Named character sets are a matter of the other platforms; here the text stays UTF-8.
QByteArray EncodeAs(const QString& text, const char*) { return text.toUtf8(); }

}  // namespace desktop
