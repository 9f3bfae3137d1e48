#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "calc/number_conventions.h"
#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"
#include "sheet/xlsx/spreadsheet_desktop.h"

namespace sheet::xlsx {

struct WorkbookData;

// Turns a workbook into a file; false, with its reason in the log, when the file could not be
// written whole.
using WorkbookWriter =
    std::function<bool(const WorkbookData&, const std::filesystem::path&, ReasonLog&)>;

// The spreadsheet operations served by a workbook of our own, which becomes an .xlsx file handed
// to the desktop's spreadsheet application when the application is made visible. Each operation
// that fails says why in the log.
class InProcessAutomation final : public XlAutomation {
 public:
  InProcessAutomation(SpreadsheetDesktop& desktop, calc::NumberConventions conventions,
                      WorkbookWriter writer, ReasonLog& log);
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

 private:
  SpreadsheetDesktop& desktop_;
  const calc::NumberConventions conventions_;
  const WorkbookWriter writer_;
  ReasonLog& log_;
};

}  // namespace sheet::xlsx
