#pragma once

#include "spreadsheet_desktop.h"

// The desktop's spreadsheet application: LibreOffice where it is on the PATH, which opens the
// workbook as a new untitled document; otherwise whichever application the desktop opens .xlsx
// files with.
class DesktopSpreadsheet final : public sheet::SpreadsheetDesktop {
 public:
  std::optional<sheet::SpreadsheetProgram> FindProgram() override;
  std::optional<std::filesystem::path> MakePrivateFolder() override;
  bool Open(const sheet::SpreadsheetProgram& program, const std::filesystem::path& file) override;
};
