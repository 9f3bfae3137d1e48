#include "calc/big_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace calc {
namespace {

BigInteger Of(const std::string& text) {
  const bool negative = !text.empty() && text.front() == '-';
  return BigInteger::FromDigits(negative ? text.substr(1) : text, negative);
}

struct Operation {
  const char* name;
  std::function<BigInteger()> result;
  std::string expected;
};

void PrintTo(const Operation& o, std::ostream* os) { *os << o.name; }

class Operations : public testing::TestWithParam<Operation> {};

TEST_P(Operations, ComeOutExactly) {
  EXPECT_EQ(GetParam().result().ToString(), GetParam().expected);
}

// The long products and quotients computed with Python's whole numbers.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Operations,
    testing::Values(
        Operation{"CarryIntoANewLimb", [] { return Of("999999999") + Of("1"); }, "1000000000"},
        Operation{"BorrowAcrossLimbs", [] { return Of("1000000000000000000000000000") - Of("1"); },
                  "999999999999999999999999999"},
        // Five limbs and more are kept on the heap, four and fewer in place.
        Operation{"FromTheHeapBackInPlace",
                  [] {
                    return Of("10000000000000000000000000000000000000000") -
                           Of("9999999999999999999999999999999999999995");
                  },
                  "5"},
        Operation{"SumOfOppositeSigns", [] { return Of("-5") + Of("3"); }, "-2"},
        Operation{"DifferenceBelowZero", [] { return Of("5") - Of("8"); }, "-3"},
        Operation{"NegativeZeroIsZero", [] { return Of("-5") - Of("-5"); }, "0"},
        Operation{"LongProduct",
                  [] {
                    return Of("123456789012345678901234567890") *
                           Of("987654321098765432109876543210");
                  },
                  "121932631137021795226185032733622923332237463801111263526900"},
        Operation{"NegativeProduct",
                  [] {
                    return Of("-10000000000000000000000000000000000000001") *
                           Of("999999999999999999999999999999");
                  },
                  "-9999999999999999999999999999990000000000999999999999999999999999999999"},
        Operation{"ProductWithZero", [] { return Of("0") * Of("-3"); }, "0"},
        Operation{"HalfRoundsUp", [] { return Of("5").DividedBy(2); }, "3"},
        Operation{"NegativeHalfRoundsAwayFromZero", [] { return Of("-5").DividedBy(2); }, "-3"},
        Operation{"BelowHalfRoundsDown", [] { return Of("4").DividedBy(3); }, "1"},
        Operation{"AboveHalfRoundsUp", [] { return Of("5").DividedBy(3); }, "2"},
        Operation{"SmallNegativeRoundsToZero", [] { return Of("-1").DividedBy(3); }, "0"},
        Operation{"LongQuotient", [] { return Of("1000000000000000000000").DividedBy(7); },
                  "142857142857142857143"},
        Operation{"TenthsHalfUp", [] { return Of("15").DividedByPowerOfTen(1); }, "2"},
        Operation{"TenthsDown", [] { return Of("14").DividedByPowerOfTen(1); }, "1"},
        Operation{"NegativeTenths", [] { return Of("-15").DividedByPowerOfTen(1); }, "-2"},
        Operation{"LessThanOneUp", [] { return Of("5").DividedByPowerOfTen(1); }, "1"},
        Operation{"NegativeLessThanHalf", [] { return Of("-4").DividedByPowerOfTen(1); }, "0"},
        Operation{"WholeLimbUp", [] { return Of("500000000").DividedByPowerOfTen(9); }, "1"},
        Operation{"WholeLimbDown", [] { return Of("499999999").DividedByPowerOfTen(9); }, "0"},
        Operation{"EveryLimbDropped",
                  [] { return Of("500000000000000000").DividedByPowerOfTen(18); }, "1"},
        Operation{"AcrossLimbs", [] { return Of("123456789123456789").DividedByPowerOfTen(10); },
                  "12345679"},
        Operation{"FarBeyondTheDigits", [] { return Of("5").DividedByPowerOfTen(40); }, "0"},
        Operation{"TimesOne", [] { return Of("12").TimesPowerOfTen(0); }, "12"},
        Operation{"TimesTenPowerAcrossLimbs", [] { return Of("12").TimesPowerOfTen(10); },
                  "120000000000"},
        Operation{"NegativeTimesLimb", [] { return Of("-3").TimesPowerOfTen(9); }, "-3000000000"},
        Operation{"ZeroTimesPower", [] { return Of("0").TimesPowerOfTen(5); }, "0"},
        Operation{"LeadingZerosDropped", [] { return Of("000123"); }, "123"},
        Operation{"NoDigitsIsZero", [] { return Of(""); }, "0"},
        Operation{"SmallestInt64",
                  [] { return BigInteger(std::numeric_limits<std::int64_t>::min()); },
                  "-9223372036854775808"},
        Operation{"Int64", [] { return BigInteger(1234567890123); }, "1234567890123"}),
    [](const testing::TestParamInfo<Operation>& o) { return std::string(o.param.name); });

TEST(BigInteger, ZeroIsNeitherSignAndEqualsItself) {
  const BigInteger zero = Of("-7") + Of("7");
  EXPECT_TRUE(zero.IsZero());
  EXPECT_FALSE(zero.IsNegative());
  EXPECT_EQ(zero, BigInteger());
  EXPECT_TRUE(Of("-7").IsNegative());
  EXPECT_NE(Of("-7"), Of("7"));
}

TEST(BigInteger, ToInt64WithinEighteenDigits) {
  EXPECT_EQ(Of("-999999999999999999").ToInt64(), -999999999999999999);
  EXPECT_EQ(Of("1000000001").ToInt64(), 1000000001);
  EXPECT_EQ(Of("0").ToInt64(), 0);
  EXPECT_EQ(Of("1000000000000000000").ToInt64(), std::nullopt);
}

}  // namespace
}  // namespace calc
