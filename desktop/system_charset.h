#pragma once

#include <QByteArray>
#include <QString>

namespace desktop {

// The text in the character set that the user's editors expect of a plain text file: the ANSI
// code page on Windows, the locale's character set elsewhere. Where that set cannot hold the
// text, UTF-8.
QByteArray EncodeForSystem(const QString& text);

// The text in the named character set, or in UTF-8 where that set cannot hold it.
QByteArray EncodeAs(const QString& text, const char* codeset);

}  // namespace desktop
