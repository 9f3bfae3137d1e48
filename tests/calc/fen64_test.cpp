#include "calc/fen64.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calc {
namespace {

struct RoundingCase {
  double yuan;
  std::optional<Fen64> expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.yuan; }

class Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, GoesToTheNearestFenHalvesAwayFromZero) {
  EXPECT_EQ(RoundToFen(GetParam().yuan), GetParam().expected) << GetParam().yuan;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, Rounding,
    testing::Values(RoundingCase{8533.73, 853373}, RoundingCase{1046004.9442489559, 104600494},
                    // The doubles of these halves lie below them; their 15 digits do not.
                    RoundingCase{2.675, 268}, RoundingCase{1.005, 101}, RoundingCase{-2.675, -268},
                    RoundingCase{0.004999, 0}, RoundingCase{-0.004, 0}, RoundingCase{0, 0},
                    RoundingCase{1e12, 100'000'000'000'000},
                    RoundingCase{1e12 + 0.01, std::nullopt}, RoundingCase{-1e13, std::nullopt},
                    RoundingCase{std::numeric_limits<double>::infinity(), std::nullopt},
                    RoundingCase{std::nan(""), std::nullopt}));

struct InterestCase {
  double percent;
  Fen64 owed;
  Fen64 expected;
};

void PrintTo(const InterestCase& c, std::ostream* os) {
  *os << c.owed << " fen at " << c.percent << " %";
}

class Interest : public testing::TestWithParam<InterestCase> {};

TEST_P(Interest, IsTheExactProductRoundedHalfUp) {
  const auto rate = PercentRate::Of(GetParam().percent);
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->InterestOn(GetParam().owed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, Interest,
    testing::Values(
        // 47,000.00 × 0.3675 % = 172.725 exactly, which a double holds just below the half.
        InterestCase{0.3675, 4700000, 17273}, InterestCase{0.3675, 4699999, 17272},
        InterestCase{0.49, 104600494, 512542}, InterestCase{0, 104600494, 0},
        InterestCase{100, 12345, 12345}, InterestCase{50, 3, 2},
        InterestCase{0.123456789012345, 100'000'000'000'000, 123'456'789'012},
        InterestCase{1e-30, 100'000'000'000'000, 0}, InterestCase{0.3675, 0, 0}));

TEST(PercentRate, TakesRatesFromNothingToAHundredPercent) {
  EXPECT_FALSE(PercentRate::Of(-0.0001));
  EXPECT_FALSE(PercentRate::Of(100.0001));
  EXPECT_FALSE(PercentRate::Of(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(PercentRate::Of(std::nan("")));
  EXPECT_TRUE(PercentRate::Of(0));
  EXPECT_TRUE(PercentRate::Of(100));
}

TEST(Yuan, IsTheAmountAsACellHoldsIt) {
  EXPECT_EQ(Yuan(853373), 8533.73);
  EXPECT_EQ(Yuan(-1), -0.01);
}

}  // namespace
}  // namespace calc
