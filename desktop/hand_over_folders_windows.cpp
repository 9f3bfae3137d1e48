#include <QDir>

#include "desktop/hand_over_folders.h"
#include "desktop/hand_over_names.h"
#include "desktop/hand_over_place.h"
#include "desktop/platform_paths.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

bool IsLink(const QFileInfo& entry) { return entry.isSymLink() || entry.isJunction(); }

bool IsSealed(const QFileInfo& entry) { return !(entry.permissions() & QFile::WriteOwner); }

// The files of a folder of ours, where all of them are sealed files handed over; none otherwise.
std::optional<QFileInfoList> HandedOverFiles(const QFileInfo& folder) {
  const QFileInfoList entries =
      QDir(folder.filePath())
          .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    if (IsLink(entry) || !entry.isFile() || !IsHandedOverFileName(entry.fileName()) ||
        !IsSealed(entry)) {
      return std::nullopt;
    }
  }
  return entries;
}

bool RemoveFolder(const QFileInfo& folder, const QFileInfoList& files, sheet::ReasonLog& log) {
  // Sealed again, what could not be removed stays one of ours, to be tried at a later start.
  const auto refuse = [&](const QString& path) {
    log.Note("Removing " + CommandPart(path) + ", handed over before: it cannot be removed");
    for (const QFileInfo& file : files) QFile::setPermissions(file.filePath(), QFile::ReadOwner);
    QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::ExeOwner);
    return false;
  };
  const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner;
  if (!QFile::setPermissions(folder.filePath(), writable | QFile::ExeOwner)) {
    return refuse(folder.filePath());
  }
  for (const QFileInfo& file : files) {
    QFile::setPermissions(file.filePath(), writable);  // Windows keeps read-only files
    if (!QFile::remove(file.filePath())) return refuse(file.filePath());
  }
  return QDir().rmdir(folder.filePath()) || refuse(folder.filePath());
}

}  // namespace

bool SealHandOverFolder(const fs::path& file, sheet::ReasonLog& log) {
  std::error_code fileError;
  std::error_code folderError;
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace, fileError);
  fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace, folderError);
  if (!fileError && !folderError) return true;
  log.Note("Making " + CommandPart(PathText(file)) +
           " read-only: " + (fileError ? fileError : folderError).message());
  return false;
}

// The temporary folder is the user's own on Windows, so nobody else can put or swap anything in
// it: the folders are weighed and acted on by their paths.
int RemoveHandOverFoldersSealedBefore(const QDateTime& sealedBefore, sheet::ReasonLog& log) {
  int removed = 0;
  for (const fs::path& place : HandOverPlacesInUse(log)) {
    const QFileInfoList candidates =
        QDir(PathText(place))
            .entryInfoList({QLatin1String(kHandOverFolderPrefix) + QLatin1Char('*')},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& folder : candidates) {
      if (!IsHandOverFolderName(folder.fileName()) || IsLink(folder) || !folder.isDir() ||
          !IsSealed(folder) || folder.lastModified() >= sealedBefore) {
        continue;
      }
      const auto files = HandedOverFiles(folder);
      if (!files) {
        log.Note("Keeping " + CommandPart(folder.filePath()) + ": it holds more than a workbook");
        continue;
      }
      if (RemoveFolder(folder, *files, log)) ++removed;
    }
  }
  return removed;
}

}  // namespace desktop
