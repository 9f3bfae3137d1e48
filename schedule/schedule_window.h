#pragma once

#include <string>

#include "sheet/cell_value.h"

namespace schedule {

// What the schedule reads from the calculator's window, and the title line it writes there.
// Every text is read at the moment it is asked for.
class ScheduleWindow {
 public:
  virtual ~ScheduleWindow() = default;

  virtual std::string AmountText() = 0;
  virtual std::string RateText() = 0;
  virtual std::string PaymentText() = 0;
  virtual std::string TotalText() = 0;
  virtual std::string InterestText() = 0;
  // The 0-based position of the chosen term, -1 when none is chosen.
  virtual int TermIndex() = 0;
  virtual std::string TermEntryText() = 0;
  virtual std::string MakerWebAddress() = 0;
  virtual sheet::Date Today() = 0;

  // Shows the text in the title line at once, even while the caller keeps the window busy.
  virtual void ShowTitleLine(const std::string& text) = 0;
  virtual void OpenMakerWebPage() = 0;
};

}  // namespace schedule
