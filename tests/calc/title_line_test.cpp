#include "title_line.h"

#include <gtest/gtest.h>

#include <tuple>

namespace loan {
namespace {

class TitleLines : public testing::TestWithParam<std::tuple<std::string, int, std::string>> {};

TEST_P(TitleLines, RepeatTheAmountAndNameTheYears) {
  const auto& [amount, index, expected] = GetParam();
  EXPECT_EQ(TitleLine(amount, index), expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, TitleLines,
                         testing::Values(std::tuple{"10", 9, "10 万 10 年还款表"},
                                         std::tuple{"10", 0, "10 万 1 年还款表"},
                                         std::tuple{" 10", 29, " 10 万 30 年还款表"},
                                         std::tuple{"1,000", 4, "1,000 万 5 年还款表"},
                                         std::tuple{"", 0, " 万 1 年还款表"}));

}  // namespace
}  // namespace loan
