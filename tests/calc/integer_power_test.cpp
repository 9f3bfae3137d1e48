#include "calc/integer_power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calc {
namespace {

struct PowerCase {
  double base;
  int exponent;
  double expected;  // correctly rounded, as Linux's C library gives it
};

class Powers : public testing::TestWithParam<PowerCase> {};

TEST_P(Powers, AreCorrectlyRoundedOnEveryPlatform) {
  EXPECT_EQ(IntegerPower(GetParam().base, GetParam().exponent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(LoanTerms, Powers,
                         testing::Values(PowerCase{1.003675, 12, 1.0450023813699398},
                                         PowerCase{1.003675, 120, 1.5530048115187591},
                                         PowerCase{1.003675, 360, 3.7455741905006},
                                         PowerCase{1.005, 360, 6.0225752122629865},
                                         PowerCase{1.01, 12, 1.1268250301319698},
                                         PowerCase{0.995, 12, 0.9416228069143757},
                                         PowerCase{1.3, 360, 1.0461810049326843e+41}));

TEST(IntegerPower, EdgesOfTheRange) {
  EXPECT_EQ(IntegerPower(1.0, 360), 1.0);
  EXPECT_EQ(IntegerPower(7.0, 0), 1.0);
  EXPECT_EQ(IntegerPower(0.0, 12), 0.0);
  EXPECT_EQ(IntegerPower(-2.0, 3), -8.0);
  EXPECT_FALSE(std::isfinite(IntegerPower(1e10, 360)));
  EXPECT_EQ(IntegerPower(1e-10, 360), 0.0);
}

}  // namespace
}  // namespace calc
