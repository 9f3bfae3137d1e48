#pragma once

#include "sheet/cell_value.h"

namespace schedule {

// The date `months` calendar months after `date`; a day past the end of the target month
// becomes that month's last day (31 January plus one month is 28 or 29 February).
sheet::Date AddMonths(const sheet::Date& date, int months);

}  // namespace schedule
