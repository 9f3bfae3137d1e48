// The labels of the schedule chart's category axis (432 points wide) lie side by side for a year
// and stand upright for longer terms.
#include "sheet/xlsx/category_labels.h"

#include <gtest/gtest.h>

#include <limits>

namespace sheet::xlsx {
namespace {

struct Case {
  int categories;
  double chartWidth;
  bool fit;
};

class CategoryLabels : public testing::TestWithParam<Case> {};

TEST_P(CategoryLabels, FitSideBySideOnlyWithRoomForEach) {
  EXPECT_EQ(CategoryLabelsFitSideBySide(GetParam().categories, GetParam().chartWidth),
            GetParam().fit);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, CategoryLabels,
    testing::Values(Case{12, 432, true}, Case{13, 432, true}, Case{14, 432, false},
                    Case{24, 432, false}, Case{360, 432, false},
                    // A wider chart has room for more.
                    Case{24, 864, true},
                    // One label, or none, always fits; without a width to go by, more do not.
                    Case{1, 0, true}, Case{0, 432, true}, Case{12, 0, false},
                    Case{12, std::numeric_limits<double>::quiet_NaN(), false}));

}  // namespace
}  // namespace sheet::xlsx
