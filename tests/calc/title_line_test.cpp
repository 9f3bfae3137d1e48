#include "calc/title_line.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

struct TitleCase {
  std::string amount;
  int termIndex;
  std::string expected;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.termIndex; }

class TitleLines : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleLines, RepeatTheAmountAndNameTheYears) {
  EXPECT_EQ(TitleLine(GetParam().amount, GetParam().termIndex), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, TitleLines,
                         testing::Values(TitleCase{"10", 9, "10 万 10 年还款表"},
                                         TitleCase{"10", 0, "10 万 1 年还款表"},
                                         TitleCase{" 10", 29, " 10 万 30 年还款表"},
                                         TitleCase{"1,000", 4, "1,000 万 5 年还款表"},
                                         TitleCase{"", 0, " 万 1 年还款表"}));

TEST(ChartTitle, NamesTheSameLoanAsTheTitleLine) {
  EXPECT_EQ(ChartTitle("10", 29), "10 万 30 年还款构成");
  EXPECT_EQ(ChartTitle(" 10", 0), " 10 万 1 年还款构成");
}

TEST(EqualPrincipalTitle, NamesTheSameLoanAsTheTitleLine) {
  EXPECT_EQ(EqualPrincipalTitle("100", 29), "100 万 30 年等额本金还款表");
  EXPECT_EQ(EqualPrincipalTitle(" 10", 0), " 10 万 1 年等额本金还款表");
}

TEST(PrepaymentTitle, NamesTheSameLoanAsTheTitleLine) {
  EXPECT_EQ(PrepaymentTitle("124.9", 29), "124.9 万 30 年提前还款");
  EXPECT_EQ(PrepaymentTitle("1,000", 0), "1,000 万 1 年提前还款");
}

}  // namespace
}  // namespace calc
