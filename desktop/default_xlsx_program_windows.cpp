#include <QString>

#include "desktop/default_xlsx_program.h"
#include "desktop/file_association.h"
#include "desktop/platform_paths.h"

namespace desktop {

std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram() {
  const auto program = ProgramOpening(L".xlsx");
  if (!program) return std::nullopt;
  return sheet::xlsx::SpreadsheetProgram{{CommandPart(QString::fromStdWString(*program))}};
}

}  // namespace desktop
