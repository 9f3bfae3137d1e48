#include "desktop/usage_notes_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "desktop/file_replacement.h"
#include "desktop/platform_paths.h"
#include "desktop/system_charset.h"
#include "desktop/users_own_folder.h"

namespace desktop {

bool WriteUsageNotesFile(const QString& folder, const QString& aboutText, sheet::ReasonLog& log) {
  QString content = aboutText;
  content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  content.replace(QChar('\n'), QStringLiteral("\r\n"));
  content += QStringLiteral("\r\n");

  const QString notes = QDir(folder).filePath(QStringLiteral("使用说明.txt"));
  if (const auto notOwn = NotTheUsersOwn(folder)) {
    log.Note("Not writing " + CommandPart(notes) + ": " + *notOwn);
    return false;
  }
  // The notes go into a new file of an unpredictable name beside them, which then takes their
  // name: whatever stood there, a link or a file linked elsewhere too, is replaced and never
  // written through, even where others can write into the program's folder.
  QFile written(notes + QLatin1Char('.') +
                QString::number(QRandomGenerator::system()->generate64(), 36));
  const auto fail = [&](const std::string& reason) {
    log.Note("Writing " + CommandPart(notes) + ": " + reason);
    return false;
  };
  if (!written.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    return fail(written.errorString().toStdString());
  }
  const QByteArray bytes = EncodeForSystem(content);
  const bool whole = written.write(bytes) == bytes.size() && written.flush();
  const auto replaced =
      whole ? ReplaceWith(notes, written) : std::optional(written.errorString().toStdString());
  if (!replaced) return true;
  written.remove();
  return fail(*replaced);
}

}  // namespace desktop
