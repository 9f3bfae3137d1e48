#include "schedule/calendar.h"

#include <gtest/gtest.h>

namespace schedule {
namespace {

struct MonthCase {
  sheet::Date from;
  int months;
  sheet::Date to;
};

void PrintTo(const MonthCase& c, std::ostream* os) {
  *os << c.from.year << '-' << c.from.month << '-' << c.from.day << " + " << c.months;
}

class MonthsLater : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthsLater, KeepTheDayOrTakeTheMonthsLast) {
  EXPECT_EQ(AddMonths(GetParam().from, GetParam().months), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Calendar, MonthsLater,
                         testing::Values(MonthCase{{2026, 1, 31}, 1, {2026, 2, 28}},
                                         MonthCase{{2026, 1, 31}, 2, {2026, 3, 31}},
                                         MonthCase{{2026, 1, 31}, 3, {2026, 4, 30}},
                                         MonthCase{{2028, 1, 31}, 1, {2028, 2, 29}},
                                         MonthCase{{2028, 2, 29}, 12, {2029, 2, 28}},
                                         MonthCase{{2026, 12, 12}, 1, {2027, 1, 12}},
                                         MonthCase{{2026, 12, 31}, 360, {2056, 12, 31}},
                                         MonthCase{{2026, 8, 31}, 0, {2026, 8, 31}}));

}  // namespace
}  // namespace schedule
