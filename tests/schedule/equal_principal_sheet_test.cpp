#include "schedule/equal_principal_sheet.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "schedule/repayment_table_sheet.h"
#include "support/recording_log.h"

namespace schedule {
namespace {

// The window after start-up: 10 万 over one year at 0.3675, made on 31 January 2026.
ScheduleInputs OneYear() {
  return {"10",         "0.3675", "8,533.73", "102404.81",
          "2404.81",    0,        "1年",      "https://www.varnelo.example/",
          {2026, 1, 31}};
}

// 100 万 over thirty years at 4.9 % a year, with the window's 等额本息 figures of that loan.
ScheduleInputs QuotedLoan() {
  return {"100",        "0.408333333333",
          "5,307.27",   "1910616.19",
          "910616.19",  29,
          "30年",       "https://www.varnelo.example/",
          {2026, 1, 31}};
}

class EqualPrincipalSheet : public testing::Test {
 protected:
  void Build(const ScheduleInputs& inputs, const calc::NumberConventions& conventions = {}) {
    built = BuildEqualPrincipalTable(inputs, conventions, log);
    ASSERT_TRUE(built.has_value());
  }
  sheet::CellValue Value(int row, int column) const {
    const sheet::Cell* cell = built->Find(row, column);
    return cell ? cell->value : sheet::CellValue{};
  }
  double Number(int row, int column) const {
    const auto value = Value(row, column);
    const auto* number = std::get_if<double>(&value);
    EXPECT_NE(number, nullptr) << "row " << row << ", column " << column;
    return number ? *number : 0;
  }
  std::string Text(int row, int column) const {
    const auto value = Value(row, column);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "(no text)";
  }

  RecordingLog log;
  std::optional<sheet::Sheet> built;
};

TEST_F(EqualPrincipalSheet, SummaryOfTheQuotedLoanAgainstTheWindowsAnnuity) {
  Build(QuotedLoan());
  EXPECT_EQ(built->name, "等额本金");
  EXPECT_EQ(Text(1, 1), std::string(17, ' ') + "100 万 30 年等额本金还款表   Varnelo软件提供");
  EXPECT_EQ(Text(2, 1), "月利率: 0.408333333333");
  EXPECT_EQ(Text(3, 1), "年利率: 4.899999999996");
  EXPECT_EQ(Text(4, 1), "年限: 30年");
  const struct {
    int row, column;
    const char* label;
    double yuan;
  } figures[] = {
      {2, 3, "首月还款", 6861.11}, {3, 3, "每月递减", 11.34},        {4, 3, "末月还款", 2788.32},
      {2, 5, "首月多付", 1553.84}, {3, 5, "总利息", 737041.08},      {4, 5, "少付利息", 173575.11},
      {2, 7, "贷款金额", 1000000}, {3, 7, "总还款金额", 1737041.08},
  };
  for (const auto& f : figures) {
    SCOPED_TRACE(f.label);
    EXPECT_EQ(Text(f.row, f.column), f.label);
    EXPECT_EQ(Number(f.row, f.column + 1), f.yuan);
  }
  EXPECT_EQ(Value(4, 7), sheet::CellValue{});
  EXPECT_EQ(Value(5, 1), sheet::CellValue{});
  const std::vector<std::string> headings = {"期数", "还款时间", "剩余本金", "月供",
                                             "利息", "本金",     "累计利息", "累计还款"};
  for (int column = 1; column <= 8; ++column) EXPECT_EQ(Text(6, column), headings[column - 1]);
  EXPECT_TRUE(log.reasons.empty());
}

TEST_F(EqualPrincipalSheet, EveryMonthToTheFenWithItsDate) {
  Build(OneYear());
  const struct {
    int month;
    sheet::Date date;
    double owed, payment, interest, principal, totalInterest, totalPaid;
  } months[] = {
      {1, {2026, 2, 28}, 100000, 8700.83, 367.50, 8333.33, 367.50, 8700.83},
      {2, {2026, 3, 31}, 91666.67, 8670.21, 336.88, 8333.33, 704.38, 17371.04},
      {12, {2027, 1, 31}, 8333.37, 8364.00, 30.63, 8333.37, 2388.78, 102388.78},
  };
  for (const auto& m : months) {
    SCOPED_TRACE(m.month);
    const int row = 6 + m.month;
    EXPECT_EQ(Number(row, 1), m.month);
    EXPECT_EQ(Value(row, 2), sheet::CellValue{m.date});
    const double figures[] = {m.owed,      m.payment,       m.interest,
                              m.principal, m.totalInterest, m.totalPaid};
    for (int column = 3; column <= 8; ++column) EXPECT_EQ(Number(row, column), figures[column - 3]);
  }
  EXPECT_EQ(Number(3, 4), 30.62);  // 8,333.33 at 0.3675 %: each payment falls by it
}

TEST_F(EqualPrincipalSheet, LaidOutAsTheRepaymentTable) {
  Build(QuotedLoan());
  const sheet::Sheet table = BuildRepaymentTable(QuotedLoan(), {}, log);
  EXPECT_EQ(built->columns, table.columns);
  EXPECT_EQ(built->cells.at({1, 1}).fontRuns, table.cells.at({1, 1}).fontRuns);
  std::vector<sheet::CellArea> merges = table.merges;
  merges.push_back({4, 1, 4, 2});
  EXPECT_EQ(built->merges, merges);
  for (const auto& area : merges) {
    EXPECT_EQ(built->AlignmentAt(area.firstRow, area.firstColumn), table.AlignmentAt(1, 1));
  }
  // Month k stands in row 6 + k of both, on the same day, and the closing lines below the last.
  for (const int row : {7, 8, 366, 367, 368}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Value(row, 1), table.cells.at({row, 1}).value);
    EXPECT_EQ(Value(row, 2), table.Find(row, 2) ? table.Find(row, 2)->value : sheet::CellValue{});
  }
  EXPECT_EQ(Value(369, 1), sheet::CellValue{});
}

TEST_F(EqualPrincipalSheet, NoInterestRepaysAsTheAnnuityDoesButWholly) {
  ScheduleInputs inputs = OneYear();
  inputs.rateText = "0";
  inputs.paymentText = "8,333.33";
  inputs.interestText = "0.00";
  Build(inputs);
  const sheet::Sheet table = BuildRepaymentTable(inputs, {}, log);
  // The same to the fen: the annuity's table subtracts in binary fractions.
  const auto annuity = [&](int row, int column) {
    return std::get<double>(table.cells.at({row, column}).value);
  };
  for (int row = 7; row <= 17; ++row) {
    SCOPED_TRACE(row);
    EXPECT_NEAR(Number(row, 3), annuity(row, 3), 0.005);  // owed
    EXPECT_EQ(Number(row, 4), annuity(2, 4));             // the payment
    EXPECT_EQ(Number(row, 5), 0);                         // no interest
    EXPECT_NEAR(Number(row, 6), annuity(row, 6), 0.005);  // principal
  }
  // The annuity's last payment leaves 4 fen owed; here the last month repays them.
  EXPECT_EQ(Number(18, 6), 8333.37);
  EXPECT_EQ(Number(2, 6), 0);  // 首月多付
  EXPECT_EQ(Number(3, 4), 0);  // 每月递减
}

TEST_F(EqualPrincipalSheet, AnnualRateWrittenAsTheDesktopWritesDecimals) {
  calc::NumberConventions german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  ScheduleInputs inputs = OneYear();
  inputs.rateText = "0,3675";
  inputs.paymentText = "8.533,73";
  inputs.interestText = "2404,81";
  Build(inputs, german);
  EXPECT_EQ(Text(2, 1), "月利率: 0,3675");
  EXPECT_EQ(Text(3, 1), "年利率: 4,41");
  EXPECT_EQ(Number(2, 6), 167.10);  // 8,700.83 − 8,533.73
  EXPECT_EQ(Number(7, 4), 8700.83);
}

TEST_F(EqualPrincipalSheet, WindowFiguresThatAreNoNumbersLeaveTheirComparisonOut) {
  ScheduleInputs inputs = OneYear();
  inputs.paymentText = "";
  inputs.interestText = "abc";
  Build(inputs);
  EXPECT_EQ(built->Find(2, 6), nullptr);
  EXPECT_EQ(built->Find(4, 6), nullptr);
  EXPECT_EQ(Text(2, 5), "首月多付");
  EXPECT_EQ(Number(2, 4), 8700.83);
  EXPECT_TRUE(log.Mentions("Equal principal: the payment field \"\" is not a number"));
  EXPECT_TRUE(log.Mentions("Equal principal: F2 is left out"));
  EXPECT_TRUE(log.Mentions("Equal principal: F4 is left out"));
}

struct Unreadable {
  const char* name;
  std::string amount;
  std::string rate;
  int termIndex;
  const char* reason;
};

void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.name; }

class LoansWithoutASheet : public testing::TestWithParam<Unreadable> {};

TEST_P(LoansWithoutASheet, LeaveItOutWithTheReason) {
  ScheduleInputs inputs = OneYear();
  inputs.amountText = GetParam().amount;
  inputs.rateText = GetParam().rate;
  inputs.termIndex = GetParam().termIndex;
  RecordingLog log;
  EXPECT_EQ(BuildEqualPrincipalTable(inputs, {}, log), std::nullopt);
  EXPECT_TRUE(log.Mentions(GetParam().reason)) << testing::PrintToString(log.reasons);
  EXPECT_TRUE(log.Mentions("Equal principal: there is no 等额本金 sheet"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LoansWithoutASheet,
    testing::Values(
        Unreadable{"NoAmount", "", "0.3675", 0, "the amount field \"\" is not a number"},
        Unreadable{"RateNoNumber", "10", "abc", 0, "the rate field \"abc\" is not a number"},
        Unreadable{"NoTerm", "10", "0.3675", -1, "for want of a term"},
        // The largest amount the window takes, at no interest over a year: 1.797… × 10^308
        // yuan, beyond Excel's largest number, 9.99999999999999 × 10^307.
        Unreadable{"BeyondWhatACellHolds", "1.7976931348623158e304", "0", 0,
                   "as its figures go beyond what a cell holds"}),
    [](const testing::TestParamInfo<Unreadable>& u) { return std::string(u.param.name); });

TEST_F(EqualPrincipalSheet, AmountsUpToTheLargestNumberACellHolds) {
  ScheduleInputs inputs = OneYear();
  inputs.amountText = "9.99999999999999e303";
  inputs.rateText = "0";
  Build(inputs);
  EXPECT_EQ(Number(2, 8), 9.99999999999999e307);   // 贷款金额
  EXPECT_EQ(Number(3, 8), 9.99999999999999e307);   // 总还款金额
  EXPECT_EQ(Number(18, 8), 9.99999999999999e307);  // 累计还款
  // A twelfth of it to the fen, as near as a double comes (Python: float(Fraction(...) / 12)).
  EXPECT_EQ(Number(7, 4), 8.333333333333326e306);
}

}  // namespace
}  // namespace schedule
