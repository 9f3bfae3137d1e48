#include "desktop/spreadsheet_application.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "desktop/default_xlsx_program.h"
#include "desktop/platform_paths.h"

namespace desktop {

SpreadsheetApplication::SpreadsheetApplication(sheet::ReasonLog& log) : log_(log) {}

std::optional<sheet::xlsx::SpreadsheetProgram> SpreadsheetApplication::FindProgram() {
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return sheet::xlsx::SpreadsheetProgram{{CommandPart(path), "-n"}};
  }
  return DefaultXlsxProgram();
}

std::optional<std::filesystem::path> SpreadsheetApplication::MakePrivateFolder() {
  QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("loan-schedule-XXXXXX")));
  if (!folder.isValid()) {
    log_.Note("Making a folder for the workbook in " + QDir::tempPath().toStdString() + ": " +
              folder.errorString().toStdString());
    return std::nullopt;
  }
  folder.setAutoRemove(false);
  return FileSystemPath(folder.path());
}

bool SpreadsheetApplication::Open(const sheet::xlsx::SpreadsheetProgram& program,
                                  const std::filesystem::path& file) {
  if (program.command.empty()) {
    log_.Note("Opening the workbook: no command to open it with");
    return false;
  }
  QStringList arguments;
  for (std::size_t i = 1; i < program.command.size(); ++i) {
    arguments << CommandText(program.command[i]);
  }
  arguments << PathText(file);
  QProcess process;
  process.setProgram(CommandText(program.command[0]));
  process.setArguments(arguments);
  if (process.startDetached()) return true;
  log_.Note("Starting " + program.command[0] + ": " + process.errorString().toStdString());
  return false;
}

}  // namespace desktop
