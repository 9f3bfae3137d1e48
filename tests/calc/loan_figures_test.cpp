#include "calc/loan_figures.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

struct WorkedResult {
  std::string amount;
  int termIndex;
  std::string rate;
  std::string paymentPlain;
  std::string paymentDisplay;
  std::string total;
  std::string interest;
};

void PrintTo(const WorkedResult& r, std::ostream* os) {
  *os << r.amount << " 万, index " << r.termIndex << ", rate " << r.rate;
}

class WorkedResults : public testing::TestWithParam<WorkedResult> {};

TEST_P(WorkedResults, HoldToTheCharacter) {
  const auto& row = GetParam();
  const auto outcome = ComputeLoanFigures(row.amount, row.termIndex, row.rate);
  const auto* figures = std::get_if<LoanFigures>(&outcome);
  ASSERT_NE(figures, nullptr);
  EXPECT_EQ(figures->paymentPlainText, row.paymentPlain);
  EXPECT_EQ(figures->paymentDisplayText, row.paymentDisplay);
  EXPECT_EQ(figures->totalText, row.total);
  EXPECT_EQ(figures->interestText, row.interest);
}

INSTANTIATE_TEST_SUITE_P(
    Annuity, WorkedResults,
    testing::Values(
        WorkedResult{"10", 0, "0.3675", "8533.73451499121", "8,533.73", "102404.81", "2404.81"},
        WorkedResult{"10", 9, "0.3675", "1032.05117992682", "1,032.05", "123846.14", "23846.14"},
        WorkedResult{"10", 29, "0.3675", "501.351782724179", "501.35", "180486.64", "80486.64"},
        WorkedResult{"50", 29, "0.5", "2997.75262576378", "2,997.75", "1079190.95", "579190.95"},
        WorkedResult{"1", 0, "1", "888.487886783417", "888.49", "10661.85", "661.85"},
        WorkedResult{"-10", 0, "0.3675", "-8533.73451499121", "-8,533.73", "-102404.81",
                     "-2404.81"},
        WorkedResult{"1,000", 0, "0.3675", "853373.451499121", "853,373.45", "10240481.42",
                     "240481.42"},
        // A negative rate runs through the same formula.
        WorkedResult{"10", 0, "-0.5", "8064.98871514136", "8,064.99", "96779.86", "-3220.14"}));

INSTANTIATE_TEST_SUITE_P(
    InterestFree, WorkedResults,
    testing::Values(
        WorkedResult{"12", 0, "0", "10000", "10,000.00", "120000.00", "0.00"},
        WorkedResult{"10", 2, "0.", "2777.77777777778", "2,777.78", "100000.00", "0.00"},
        WorkedResult{"10", 29, "0.000", "277.777777777778", "277.78", "100000.00", "0.00"},
        // Too small to move 1 + rate off 1.
        WorkedResult{"12", 0, "1e-20", "10000", "10,000.00", "120000.00", "0.00"}));

TEST(ComputeLoanFigures, TitleLineRepeatsTheAmountTextAsTyped) {
  const auto outcome = ComputeLoanFigures(" 1,000", 9, "0.3675");
  ASSERT_TRUE(std::holds_alternative<LoanFigures>(outcome));
  EXPECT_EQ(std::get<LoanFigures>(outcome).titleLine, " 1,000 万 10 年还款表");
}

TEST(ComputeLoanFigures, FollowsTheRegionalConventions) {
  NumberConventions german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  const auto outcome = ComputeLoanFigures("10", 0, "0,3675", german);
  ASSERT_TRUE(std::holds_alternative<LoanFigures>(outcome));
  const auto& figures = std::get<LoanFigures>(outcome);
  EXPECT_EQ(figures.paymentPlainText, "8533,73451499121");
  EXPECT_EQ(figures.paymentDisplayText, "8.533,73");
  EXPECT_EQ(figures.totalText, "102404,81");
  EXPECT_EQ(figures.interestText, "2404,81");
}

struct FailingInput {
  std::string amount;
  int termIndex;
  std::string rate;
  LoanFailure failure;
};

void PrintTo(const FailingInput& r, std::ostream* os) {
  *os << '"' << r.amount << "\", index " << r.termIndex << ", \"" << r.rate << '"';
}

class Failures : public testing::TestWithParam<FailingInput> {};

TEST_P(Failures, AreReportedWithoutFigures) {
  const auto& row = GetParam();
  const auto outcome = ComputeLoanFigures(row.amount, row.termIndex, row.rate);
  ASSERT_TRUE(std::holds_alternative<LoanFailure>(outcome));
  EXPECT_EQ(std::get<LoanFailure>(outcome), row.failure);
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, Failures,
    testing::Values(FailingInput{"", 0, "0.3675", LoanFailure::AmountNotANumber},
                    FailingInput{"十", 0, "0.3675", LoanFailure::AmountNotANumber},
                    FailingInput{"1e400", 0, "0.3675", LoanFailure::AmountNotANumber},
                    FailingInput{"10", 0, "", LoanFailure::RateNotANumber},
                    FailingInput{"10", 0, "0.36%", LoanFailure::RateNotANumber},
                    FailingInput{"abc", 0, "", LoanFailure::AmountNotANumber},
                    FailingInput{"10", -1, "0.3675", LoanFailure::TermOutOfRange},
                    FailingInput{"10", 30, "0.3675", LoanFailure::TermOutOfRange},
                    FailingInput{"1e305", 0, "0.3675", LoanFailure::Overflow},
                    FailingInput{"10", 29, "1e10", LoanFailure::Overflow}));

}  // namespace
}  // namespace calc
