#include "desktop/hand_over_folders.h"

#include <QDir>
#include <QTemporaryDir>

#include "desktop/hand_over_names.h"
#include "desktop/hand_over_place.h"
#include "desktop/platform_paths.h"

namespace desktop {

std::optional<std::filesystem::path> MakeHandOverFolder(sheet::ReasonLog& log) {
  const auto place = HandOverPlace(log);
  if (!place) return std::nullopt;
  const QDir parent(PathText(*place));
  QTemporaryDir folder(
      parent.filePath(QLatin1String(kHandOverFolderPrefix) + QStringLiteral("XXXXXX")));
  if (!folder.isValid()) {
    log.Note("Making a folder for the workbook in " + CommandPart(parent.path()) + ": " +
             folder.errorString().toStdString());
    return std::nullopt;
  }
  folder.setAutoRemove(false);
  return FileSystemPath(folder.path());
}

}  // namespace desktop
