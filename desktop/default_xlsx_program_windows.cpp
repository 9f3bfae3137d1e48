#include <QString>

#include "desktop/default_xlsx_program.h"
#include "desktop/file_association.h"
#include "desktop/platform_paths.h"

namespace desktop {

std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram() {
  // The default action on a spreadsheet template ("New") makes a new workbook from it.
  if (HasDefaultAction(L".xltx")) return sheet::xlsx::SpreadsheetProgram{{}, true};
  const auto program = ProgramOpening(L".xlsx");
  if (!program) return std::nullopt;
  return sheet::xlsx::SpreadsheetProgram{{CommandPart(QString::fromStdWString(*program))}, false};
}

bool OpenAsDoubleClicked(const std::filesystem::path& file, sheet::ReasonLog& log) {
  if (OpenWithDefaultAction(file.wstring())) return true;
  log.Note("Opening " + PathText(file).toStdString() + ": Windows has no default action for it");
  return false;
}

}  // namespace desktop
