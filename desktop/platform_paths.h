#pragma once

#include <QString>
#include <filesystem>
#include <string>

// File names as each platform spells them: UTF-8 on Windows, the locale's bytes elsewhere.
namespace desktop {

// A program or argument of a command as the command keeps it.
std::string CommandPart(const QString& text);
QString CommandText(const std::string& part);

std::filesystem::path FileSystemPath(const QString& path);
QString PathText(const std::filesystem::path& path);

}  // namespace desktop
