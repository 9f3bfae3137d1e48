#pragma once

#include <vector>

#include "sheet/spreadsheet.h"

namespace sheet {

// The first of several spreadsheet applications that is there: Excel where it is installed, else
// the in-process workbook handed to whichever application opens .xlsx files.
class FirstAvailableAutomation final : public XlAutomation {
 public:
  explicit FirstAvailableAutomation(std::vector<XlAutomation*> choices);
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

 private:
  std::vector<XlAutomation*> choices_;
};

}  // namespace sheet
