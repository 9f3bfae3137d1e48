#pragma once

#include <memory>

#include "number_conventions.h"
#include "spreadsheet.h"
#include "spreadsheet_desktop.h"

namespace sheet {

// The spreadsheet operations served by a workbook of our own, which becomes an .xlsx file handed
// to the desktop's spreadsheet application when the application is made visible.
class InProcessAutomation final : public XlAutomation {
 public:
  InProcessAutomation(SpreadsheetDesktop& desktop, loan::NumberConventions conventions);
  std::unique_ptr<XlApplication> CreateApplication() override;

 private:
  SpreadsheetDesktop& desktop_;
  const loan::NumberConventions conventions_;
};

}  // namespace sheet
