#include "calc/number_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace calc {
namespace {

struct FormCase {
  const char* form;
  double value;
  std::string expected;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.form << '(' << c.value << ')'; }

std::string Write(const FormCase& c, const NumberConventions& conventions = {}) {
  const std::string form = c.form;
  if (form == "Plain") return PlainText(c.value, conventions);
  if (form == "TwoDecimal") return TwoDecimalText(c.value, conventions);
  if (form == "Display") return DisplayText(c.value, conventions);
  return CurrencyText(c.value, conventions);
}

class ChineseForms : public testing::TestWithParam<FormCase> {};

TEST_P(ChineseForms, WriteAsExpected) { EXPECT_EQ(Write(GetParam()), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Plain, ChineseForms,
    testing::Values(FormCase{"Plain", 8533.734514991207, "8533.73451499121"},
                    FormCase{"Plain", 1200, "1200"}, FormCase{"Plain", 0, "0"},
                    FormCase{"Plain", -0.0, "0"}, FormCase{"Plain", 0.1 + 0.2, "0.3"},
                    FormCase{"Plain", -2.5, "-2.5"}, FormCase{"Plain", 0.00001, "0.00001"},
                    FormCase{"Plain", 123456789012345, "123456789012345"},
                    FormCase{"Plain", 1e15, "1E+15"}, FormCase{"Plain", 999999999999999.9, "1E+15"},
                    FormCase{"Plain", 123456789012345678.0, "1.23456789012346E+17"},
                    FormCase{"Plain", 1.5e-7, "1.5E-07"}, FormCase{"Plain", -1e300, "-1E+300"}));

INSTANTIATE_TEST_SUITE_P(
    TwoDecimal, ChineseForms,
    testing::Values(FormCase{"TwoDecimal", 102404.8142, "102404.81"},
                    FormCase{"TwoDecimal", 5.1, "5.10"}, FormCase{"TwoDecimal", 7.05, "7.05"},
                    FormCase{"TwoDecimal", 127512, "127512.00"},
                    FormCase{"TwoDecimal", 0.004, "0.00"}, FormCase{"TwoDecimal", -0.004, "0.00"},
                    FormCase{"TwoDecimal", -2404.8099999999977, "-2404.81"},
                    // Halves go away from zero as the number reads, not as the double lies.
                    FormCase{"TwoDecimal", 2.675, "2.68"}, FormCase{"TwoDecimal", 1.005, "1.01"},
                    FormCase{"TwoDecimal", -1.005, "-1.01"}, FormCase{"TwoDecimal", 0.005, "0.01"},
                    FormCase{"TwoDecimal", 99.995, "100.00"},
                    // 0.43499999999999994 in doubles; a person reads 0.435.
                    FormCase{"TwoDecimal", 0.145 * 3, "0.44"}));

INSTANTIATE_TEST_SUITE_P(Display, ChineseForms,
                         testing::Values(FormCase{"Display", 8533.7345, "8,533.73"},
                                         FormCase{"Display", -8533.7345, "-8,533.73"},
                                         FormCase{"Display", 0.5, "0.50"},
                                         FormCase{"Display", 0, "0.00"},
                                         FormCase{"Display", 999.999, "1,000.00"},
                                         FormCase{"Display", 1234567.891, "1,234,567.89"},
                                         FormCase{"Display", 123456.5, "123,456.50"}));

INSTANTIATE_TEST_SUITE_P(
    Currency, ChineseForms,
    testing::Values(FormCase{"Currency", 100000, "￥100,000.00"},
                    FormCase{"Currency", 8533.73, "￥8,533.73"}, FormCase{"Currency", 0, "￥0.00"},
                    FormCase{"Currency", 999.995, "￥1,000.00"},
                    FormCase{"Currency", -5, "-￥5.00"},
                    FormCase{"Currency", 1234567890.125, "￥1,234,567,890.13"}));

TEST(NumberTexts, NonFiniteValuesGiveEmptyTexts) {
  for (const double value :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    for (const char* form : {"Plain", "TwoDecimal", "Display", "Currency"}) {
      EXPECT_EQ(Write({form, value, ""}), "") << form;
    }
  }
}

struct ConventionCase {
  const char* name;
  NumberConventions conventions;
  FormCase form;
};

void PrintTo(const ConventionCase& c, std::ostream* os) { *os << c.name; }

class OtherConventions : public testing::TestWithParam<ConventionCase> {};

TEST_P(OtherConventions, ShapeTheTexts) {
  EXPECT_EQ(Write(GetParam().form, GetParam().conventions), GetParam().form.expected);
}

NumberConventions German() {
  NumberConventions c;
  c.decimalPoint = ",";
  c.groupSeparator = ".";
  return c;
}

NumberConventions WithNegativeForm(NegativeForm form) {
  NumberConventions c;
  c.negativeForm = form;
  return c;
}

NumberConventions WithGrouping(std::vector<int> grouping) {
  NumberConventions c;
  c.grouping = std::move(grouping);
  return c;
}

NumberConventions WithoutLeadingZero() {
  NumberConventions c;
  c.leadingZero = false;
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Regional, OtherConventions,
    testing::Values(
        ConventionCase{"GermanPlain", German(), {"Plain", 8533.734514991207, "8533,73451499121"}},
        ConventionCase{"GermanTwoDecimal", German(), {"TwoDecimal", -2404.81, "-2404,81"}},
        ConventionCase{"GermanDisplay", German(), {"Display", 1234567.891, "1.234.567,89"}},
        ConventionCase{"GermanCurrency", German(), {"Currency", 8533.73, "￥8.533,73"}},
        ConventionCase{"Parentheses",
                       WithNegativeForm(NegativeForm::Parentheses),
                       {"Display", -1234.5, "(1,234.50)"}},
        ConventionCase{"LeadingMinusSpace",
                       WithNegativeForm(NegativeForm::LeadingMinusSpace),
                       {"Display", -1234.5, "- 1,234.50"}},
        ConventionCase{"TrailingMinus",
                       WithNegativeForm(NegativeForm::TrailingMinus),
                       {"Display", -1234.5, "1,234.50-"}},
        ConventionCase{"TrailingSpaceMinus",
                       WithNegativeForm(NegativeForm::TrailingSpaceMinus),
                       {"Display", -1234.5, "1,234.50 -"}},
        ConventionCase{
            "IndianGrouping", WithGrouping({3, 2}), {"Display", 1234567, "12,34,567.00"}},
        // The currency text groups by thousands whatever the region's grouping.
        ConventionCase{"IndianGroupingCurrency",
                       WithGrouping({3, 2}),
                       {"Currency", 1234567, "￥1,234,567.00"}},
        ConventionCase{"FirstGroupOnly", WithGrouping({3, 0}), {"Display", 1234567, "1234,567.00"}},
        ConventionCase{"NoGrouping", WithGrouping({}), {"Display", 1234567, "1234567.00"}},
        ConventionCase{"NoLeadingZero", WithoutLeadingZero(), {"Display", 0.5, ".50"}}),
    [](const testing::TestParamInfo<ConventionCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calc
