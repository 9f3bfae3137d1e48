#pragma once

#include <vector>

#include "sheet/spreadsheet.h"

namespace sheet {

// The first of several spreadsheet applications that is there and starts: Excel where it is
// installed and comes up, else the in-process workbook handed to whichever application opens
// .xlsx files. Each choice that fails to start leaves its own reason in the log.
class FirstAvailableAutomation final : public XlAutomation {
 public:
  explicit FirstAvailableAutomation(std::vector<XlAutomation*> choices);
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

 private:
  std::vector<XlAutomation*> choices_;
};

}  // namespace sheet
