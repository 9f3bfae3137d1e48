#include "desktop/default_xlsx_program.h"
#include "desktop/file_association.h"
#include "desktop/platform_paths.h"

namespace desktop {

std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram() {
  if (!HasDefaultAction(L".xlsx")) return std::nullopt;
  return sheet::xlsx::SpreadsheetProgram{};
}

bool OpenAsDoubleClicked(const std::filesystem::path& file, sheet::ReasonLog& log) {
  if (OpenWithDefaultAction(file.wstring())) return true;
  log.Note("Opening " + PathText(file).toStdString() + ": Windows has no default action for it");
  return false;
}

}  // namespace desktop
