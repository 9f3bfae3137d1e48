#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

#include "sheet/reason_log.h"

namespace window {

// Installs Qt's own translations (the buttons of message boxes, the context menus of text fields)
// for the locale's interface languages, so that they speak the desktop's language. Installed as
// long as the translator lives; none, with the reason in the log, where Qt has none for them and
// its English stays.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale, sheet::ReasonLog& log);

}  // namespace window
