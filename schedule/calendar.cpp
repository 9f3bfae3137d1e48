#include "schedule/calendar.h"

#include <algorithm>
#include <chrono>

namespace schedule {

sheet::Date AddMonths(const sheet::Date& date, int months) {
  using namespace std::chrono;
  const year_month target = year_month{year{date.year}, month{static_cast<unsigned>(date.month)}} +
                            std::chrono::months{months};
  const unsigned lastDay = static_cast<unsigned>(year_month_day_last{target / last}.day());
  return {static_cast<int>(target.year()), static_cast<int>(static_cast<unsigned>(target.month())),
          static_cast<int>(std::min(static_cast<unsigned>(date.day), lastDay))};
}

}  // namespace schedule
