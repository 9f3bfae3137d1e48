#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"
#include "sheet/xlsx/spreadsheet_desktop.h"

namespace sheet::xlsx {

// Turns a workbook into a file; false, with its reason in the log, when the file could not be
// written whole.
using WorkbookWriter =
    std::function<bool(const Workbook&, const std::filesystem::path&, ReasonLog&)>;

// The workbook as a file of our own: kept when rendered, written as .xlsx into a private folder
// and handed to the desktop's spreadsheet application when shown. Each step that fails says why
// in the log.
class InProcessAutomation final : public XlAutomation {
 public:
  InProcessAutomation(SpreadsheetDesktop& desktop, WorkbookWriter writer, ReasonLog& log);
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

 private:
  SpreadsheetDesktop& desktop_;
  const WorkbookWriter writer_;
  ReasonLog& log_;
};

}  // namespace sheet::xlsx
