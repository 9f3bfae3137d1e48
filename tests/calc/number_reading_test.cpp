#include "calc/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "calc/number_texts.h"

namespace calc {
namespace {

struct Reading {
  std::string text;
  std::optional<double> value;
};

void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.text.substr(0, 24) << '"'; }

class ChineseReadings : public testing::TestWithParam<Reading> {};

TEST_P(ChineseReadings, ReadAsThePersonMeantOrNotAtAll) {
  const auto& [text, expected] = GetParam();
  const auto value = ReadNumber(text);
  ASSERT_EQ(value.has_value(), expected.has_value());
  if (expected) {
    EXPECT_DOUBLE_EQ(*value, *expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ChineseReadings,
    testing::Values(Reading{"10", 10}, Reading{" 10 ", 10}, Reading{"\t0.3675\t", 0.3675},
                    Reading{"\xE3\x80\x80"
                            "5\xE3\x80\x80",
                            5},
                    // Pasted from a web page, with a no-break space at the end.
                    Reading{"10\xC2\xA0", 10}, Reading{"1,000", 1000},
                    Reading{"1,000,000.5", 1000000.5}, Reading{"8,533.73", 8533.73},
                    Reading{".5", 0.5}, Reading{"5.", 5}, Reading{"-10", -10}, Reading{"- 10", -10},
                    Reading{"+3", 3}, Reading{"(2)", -2}, Reading{"2-", -2}, Reading{"1e3", 1000},
                    Reading{"1.5E-2", 0.015}, Reading{"1.23456789012346E+17", 1.23456789012346e17},
                    Reading{"00012", 12}, Reading{"-0", 0}, Reading{"1e-400", 0},
                    Reading{"0." + std::string(400, '0') + "1", 0},
                    Reading{"1" + std::string(300, '0'), 1e300}));

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ChineseReadings,
    testing::Values(Reading{"", {}}, Reading{"  ", {}}, Reading{"abc", {}}, Reading{"十", {}},
                    Reading{"1,", {}}, Reading{",1", {}}, Reading{"1,,0", {}}, Reading{"1.2.3", {}},
                    Reading{".", {}}, Reading{"-", {}}, Reading{"--1", {}}, Reading{"-1-", {}},
                    Reading{"+-1", {}}, Reading{"1e", {}}, Reading{"1e+", {}}, Reading{"(1", {}},
                    Reading{"1)", {}}, Reading{"inf", {}}, Reading{"nan", {}}, Reading{"0x10", {}},
                    Reading{"1 0", {}}, Reading{"１０", {}}, Reading{"1e400", {}},
                    Reading{"1" + std::string(400, '0'), {}}, Reading{std::string("1\0", 2), {}}));

TEST_P(ChineseReadings, ReadExactlyWhereANumberReads) {
  EXPECT_EQ(ReadDecimal(GetParam().text).has_value(), GetParam().value.has_value());
}

struct Exact {
  std::string text;
  bool negative;
  std::string digits;
  std::int64_t exponent;
};

TEST(ReadDecimal, KeepsTheDigitsAsWritten) {
  const Exact cases[] = {
      {"0.3675", false, "3675", -4}, {"0.408333333333", false, "408333333333", -12},
      {"1,000", false, "1000", 0},   {"00012.50", false, "1250", -2},
      {"-1.5E-2", true, "15", -3},   {"(2)", true, "2", 0},
      {"0.0", false, "", 0},         {"1.7976931348623158e304", false, "17976931348623158", 288},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto number = ReadDecimal(c.text);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->negative, c.negative);
    EXPECT_EQ(number->digits, c.digits);
    if (!c.digits.empty()) {
      EXPECT_EQ(number->exponent, c.exponent);
    }
  }
  NumberConventions german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  const auto number = ReadDecimal("1.000,5", german);
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(std::pair(number->digits, number->exponent),
            std::pair(std::string("10005"), std::int64_t{-1}));
}

TEST(ReadNumber, ReadsGermanConventions) {
  NumberConventions german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  EXPECT_EQ(ReadNumber("1.000,5", german), 1000.5);
  EXPECT_EQ(ReadNumber("0,3675", german), 0.3675);
  EXPECT_EQ(ReadNumber("0.3675", german), 3675);  // the point groups digits there
}

TEST(ReadNumber, ReadsTheRegionalMinusSign) {
  const std::string minus = "\xE2\x88\x92";  // U+2212, as in Swedish
  NumberConventions swedish;
  swedish.minusSign = minus;
  EXPECT_EQ(ReadNumber(minus + "10", swedish), -10);
  EXPECT_EQ(ReadNumber("10" + minus, swedish), -10);
  EXPECT_EQ(ReadNumber("1e" + minus + "3", swedish), 0.001);
  EXPECT_EQ(ReadNumber("-10", swedish), -10);  // the keyboard's minus reads everywhere
}

TEST(ReadNumber, ReadsBackEveryTextFormItWrites) {
  for (const double value : {8533.73451499121, -2404.81, 0.00001, 1.5e-7, 123456789.125, 1e200}) {
    const double plain = *ReadNumber(PlainText(value));
    EXPECT_NEAR(plain, value, std::abs(value) * 1e-14);
    EXPECT_NEAR(*ReadNumber(DisplayText(value)), value, 0.005 + std::abs(value) * 1e-14);
    EXPECT_NEAR(*ReadNumber(TwoDecimalText(value)), value, 0.005 + std::abs(value) * 1e-14);
  }
  NumberConventions trailing;
  trailing.negativeForm = NegativeForm::TrailingSpaceMinus;
  EXPECT_EQ(ReadNumber(DisplayText(-1234.5, trailing), trailing), -1234.5);
}

}  // namespace
}  // namespace calc
