#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace window {

std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale, sheet::ReasonLog& log) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto translator = std::make_unique<QTranslator>();
  // The catalogue of qtbase, which holds every text of Qt's the program shows. The catalogue "qt"
  // only names those of all Qt's modules and loads none where one of them is missing, as in the
  // folder installed beside the program on Windows.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    log.Note("Qt's own texts stay English: no translation for " +
             locale.uiLanguages().join(QStringLiteral(", ")).toStdString() + " in " +
             folder.toStdString());
    return nullptr;
  }
  // English has a catalogue with nothing in it: Qt's own texts are English already.
  if (translator->isEmpty()) return nullptr;
  if (!QCoreApplication::installTranslator(translator.get())) {
    log.Note("Qt's own texts stay English: the translation could not be installed");
    return nullptr;
  }
  return translator;
}

}  // namespace window
