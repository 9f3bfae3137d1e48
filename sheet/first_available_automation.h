#pragma once

#include <vector>

#include "sheet/spreadsheet.h"

namespace sheet {

// The first of several spreadsheet applications that is there and starts: Excel where it is
// installed and comes up, else the in-process workbook handed to whichever application opens
// .xlsx files. Each choice that fails to start leaves its own reason in the log. An application
// that starts but cannot work gives way to the choices behind the one that made it.
class FirstAvailableAutomation final : public XlAutomation {
 public:
  explicit FirstAvailableAutomation(std::vector<XlAutomation*> choices);
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;
  std::unique_ptr<XlApplication> CreateNextApplication() override;

 private:
  std::unique_ptr<XlApplication> CreateFrom(std::size_t first);

  std::vector<XlAutomation*> choices_;
  std::size_t next_ = 0;  // the choice behind the one that made the last application
};

}  // namespace sheet
