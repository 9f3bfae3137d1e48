#include "desktop_spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kQueryMilliseconds = 3000;
const char* const kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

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

}  // namespace

std::optional<sheet::SpreadsheetProgram> DesktopSpreadsheet::FindProgram() {
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return sheet::SpreadsheetProgram{{LocalPath(path), "-n"}};
  }
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgMime.isEmpty() || xdgOpen.isEmpty() || !DesktopOpensXlsx(xdgMime)) return std::nullopt;
  return sheet::SpreadsheetProgram{{LocalPath(xdgOpen)}};
}

std::optional<std::filesystem::path> DesktopSpreadsheet::MakePrivateFolder() {
  QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("loan-schedule-XXXXXX")));
  if (!folder.isValid()) return std::nullopt;
  folder.setAutoRemove(false);
  return std::filesystem::path(LocalPath(folder.path()));
}

bool DesktopSpreadsheet::Open(const sheet::SpreadsheetProgram& program,
                              const std::filesystem::path& file) {
  if (program.command.empty()) return false;
  QStringList arguments;
  for (std::size_t i = 1; i < program.command.size(); ++i) {
    arguments << QFile::decodeName(QByteArray::fromStdString(program.command[i]));
  }
  arguments << QFile::decodeName(QByteArray::fromStdString(file.string()));
  return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program.command[0])),
                                 arguments);
}
