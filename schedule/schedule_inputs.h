#pragma once

#include <string>

#include "schedule/schedule_window.h"
#include "sheet/cell_value.h"

namespace schedule {

// The window's fields as a press found them, read once at its start, so that the sheets, the chart
// and the title line agree whatever changes in the window meanwhile.
struct ScheduleInputs {
  std::string amountText;
  std::string rateText;
  std::string paymentText;
  std::string totalText;
  std::string interestText;
  int termIndex = -1;  // -1 where no term is chosen
  std::string termEntryText;
  std::string makerWebAddress;
  sheet::Date today;
};

ScheduleInputs ReadScheduleInputs(ScheduleWindow& window);

}  // namespace schedule
