#include <QFile>

#include "desktop/platform_paths.h"

namespace desktop {

std::string CommandPart(const QString& text) { return QFile::encodeName(text).toStdString(); }

QString CommandText(const std::string& part) {
  return QFile::decodeName(QByteArray::fromStdString(part));
}

std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(CommandPart(path));
}

QString PathText(const std::filesystem::path& path) { return CommandText(path.string()); }

}  // namespace desktop
