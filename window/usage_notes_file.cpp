#include "usage_notes_file.h"

#include <QDir>
#include <QSaveFile>

#include "system_encoding.h"

bool WriteUsageNotesFile(const QString& folder, const QString& aboutText) {
  QString content = aboutText;
  content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  content.replace(QChar('\n'), QStringLiteral("\r\n"));
  content += QStringLiteral("\r\n");

  QSaveFile file(QDir(folder).filePath(QStringLiteral("使用说明.txt")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(EncodeForSystem(content));
  return file.commit();
}
