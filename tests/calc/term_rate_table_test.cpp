#include "calc/term_rate_table.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(TermRateTable, HoldsThePaymentPerWanForEachTerm) {
  const auto filled = FillTermRateTable("0.3675");
  ASSERT_TRUE(std::holds_alternative<TermRateTable>(filled));
  const auto& table = std::get<TermRateTable>(filled);
  EXPECT_DOUBLE_EQ(table[1], 853.373451499121);
  EXPECT_DOUBLE_EQ(table[10], 103.205117992682);
  EXPECT_DOUBLE_EQ(table[30], 50.1351782724179);
  EXPECT_EQ(table[0], 0);
}

TEST(TermRateTable, ZeroRateRepaysTheWanEvenly) {
  const auto table = std::get<TermRateTable>(FillTermRateTable("0"));
  EXPECT_DOUBLE_EQ(table[1], 10000.0 / 12);
  EXPECT_DOUBLE_EQ(table[30], 27.7777777777778);
}

TEST(TermRateTable, UnreadableRateIsAFailure) {
  EXPECT_EQ(std::get<LoanFailure>(FillTermRateTable("")), LoanFailure::RateNotANumber);
  EXPECT_EQ(std::get<LoanFailure>(FillTermRateTable("1e10")), LoanFailure::Overflow);
}

}  // namespace
}  // namespace calc
