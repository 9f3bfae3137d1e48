#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "number_conventions.h"
#include "spreadsheet.h"
#include "spreadsheet_desktop.h"

namespace sheet {

struct WorkbookData;

// Turns a workbook into a file; false when the file could not be written whole.
using WorkbookWriter = std::function<bool(const WorkbookData&, const std::filesystem::path&)>;

// The spreadsheet operations served by a workbook of our own, which becomes an .xlsx file handed
// to the desktop's spreadsheet application when the application is made visible.
class InProcessAutomation final : public XlAutomation {
 public:
  InProcessAutomation(SpreadsheetDesktop& desktop, loan::NumberConventions conventions,
                      WorkbookWriter writer);
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

 private:
  SpreadsheetDesktop& desktop_;
  const loan::NumberConventions conventions_;
  const WorkbookWriter writer_;
};

}  // namespace sheet
