#include "desktop/usage_notes_file.h"

#include <QDir>
#include <QSaveFile>

#include "desktop/system_charset.h"

namespace desktop {

bool WriteUsageNotesFile(const QString& folder, const QString& aboutText, sheet::ReasonLog& log) {
  QString content = aboutText;
  content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  content.replace(QChar('\n'), QStringLiteral("\r\n"));
  content += QStringLiteral("\r\n");

  QSaveFile file(QDir(folder).filePath(QStringLiteral("使用说明.txt")));
  if (file.open(QIODevice::WriteOnly)) {
    file.write(EncodeForSystem(content));
    if (file.commit()) return true;
  }
  log.Note("Writing " + file.fileName().toStdString() + ": " + file.errorString().toStdString());
  return false;
}

}  // namespace desktop
