#include "desktop/spreadsheet_application.h"

#include <QProcess>
#include <QStandardPaths>

#include "desktop/default_xlsx_program.h"
#include "desktop/hand_over_folders.h"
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
  return MakeHandOverFolder(log_);
}

bool SpreadsheetApplication::Open(const sheet::xlsx::SpreadsheetProgram& program,
                                  const std::filesystem::path& file) {
  // Unsealed, the file would still be handed over: a schedule that reaches the user is worth more
  // than the guard.
  SealHandOverFolder(file, log_);
  if (program.command.empty()) return OpenAsDoubleClicked(file, log_);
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
