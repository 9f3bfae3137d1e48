#include "desktop_spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef _WIN32
#include "file_association.h"
#endif

namespace {

// Commands are kept as the system names files: UTF-8 on Windows, the locale's bytes elsewhere.
std::string LocalPath(const QString& path) {
#ifdef _WIN32
  return path.toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

QString CommandText(const std::string& text) {
#ifdef _WIN32
  return QString::fromStdString(text);
#else
  return QFile::decodeName(QByteArray::fromStdString(text));
#endif
}

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(LocalPath(path));
#endif
}

QString PathText(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

#ifndef _WIN32
constexpr int kQueryMilliseconds = 3000;
const char* const kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// Whether the desktop names a default application for .xlsx files.
bool DesktopOpensXlsx(const QString& xdgMime) {
  QProcess query;
  query.start(xdgMime,
              {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(kXlsxType)});
  if (!query.waitForFinished(kQueryMilliseconds)) {
    query.kill();
    query.waitForFinished();
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}
#endif

}  // namespace

std::optional<sheet::SpreadsheetProgram> DesktopSpreadsheet::FindProgram() {
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return sheet::SpreadsheetProgram{{LocalPath(path), "-n"}};
  }
#ifdef _WIN32
  const auto program = sheet::ProgramOpening(L".xlsx");
  if (!program) return std::nullopt;
  return sheet::SpreadsheetProgram{{*program}};
#else
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgMime.isEmpty() || xdgOpen.isEmpty() || !DesktopOpensXlsx(xdgMime)) return std::nullopt;
  return sheet::SpreadsheetProgram{{LocalPath(xdgOpen)}};
#endif
}

std::optional<std::filesystem::path> DesktopSpreadsheet::MakePrivateFolder() {
  QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("loan-schedule-XXXXXX")));
  if (!folder.isValid()) return std::nullopt;
  folder.setAutoRemove(false);
  return FileSystemPath(folder.path());
}

bool DesktopSpreadsheet::Open(const sheet::SpreadsheetProgram& program,
                              const std::filesystem::path& file) {
  if (program.command.empty()) return false;
  QStringList arguments;
  for (std::size_t i = 1; i < program.command.size(); ++i) {
    arguments << CommandText(program.command[i]);
  }
  arguments << PathText(file);
  return QProcess::startDetached(CommandText(program.command[0]), arguments);
}
