#include "desktop/default_xlsx_program.h"
#include "desktop/file_association.h"
#include "desktop/libreoffice_program.h"
#include "desktop/platform_paths.h"

namespace desktop {

std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram() {
  if (!HasDefaultAction(L".xlsx")) return std::nullopt;
  // LibreOffice, where it is the one for .xlsx files, can take the schedule as a new untitled
  // document rather than as the file itself.
  const std::wstring program = DefaultActionProgram(L".xlsx");
  if (IsLibreOfficeProgram(program)) {
    return sheet::xlsx::SpreadsheetProgram{{CommandPart(QString::fromStdWString(program)), "-n"}};
  }
  return sheet::xlsx::SpreadsheetProgram{};
}

bool OpenAsDoubleClicked(const std::filesystem::path& file, sheet::ReasonLog& log) {
  if (OpenWithDefaultAction(file.wstring())) return true;
  log.Note("Opening " + PathText(file).toStdString() + ": Windows has no default action for it");
  return false;
}

}  // namespace desktop
