#pragma once

#include "sheet/reason_log.h"
#include "sheet/xlsx/spreadsheet_desktop.h"

namespace desktop {

// The desktop's spreadsheet application: LibreOffice where it is on the PATH, which opens the
// workbook as a new untitled document; otherwise whichever application the desktop opens .xlsx
// files with (also as a new document where that is LibreOffice on Windows). The file goes over
// read-only in a private folder of its own, so that Save asks where to keep the work. Each failure
// leaves its reason in the log.
class SpreadsheetApplication final : public sheet::xlsx::SpreadsheetDesktop {
 public:
  explicit SpreadsheetApplication(sheet::ReasonLog& log);

  std::optional<sheet::xlsx::SpreadsheetProgram> FindProgram() override;
  std::optional<std::filesystem::path> MakePrivateFolder() override;
  bool Open(const sheet::xlsx::SpreadsheetProgram& program,
            const std::filesystem::path& file) override;

 private:
  sheet::ReasonLog& log_;
};

}  // namespace desktop
