#include "desktop/platform_paths.h"

namespace desktop {

std::string CommandPart(const QString& text) { return text.toStdString(); }

QString CommandText(const std::string& part) { return QString::fromStdString(part); }

std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(path.toStdWString());
}

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdWString(path.wstring());
}

}  // namespace desktop
