#include "schedule/prepayment_formulas.h"

#include "schedule/prepayment_places.h"

namespace schedule {

namespace {

using P = PrepaymentPlaces;

// A message naming a number: the words before it and after it.
struct Words {
  const char* before;
  const char* after;
};

constexpr Words kMonthOutsideTerm{"提前还款期数应为 1 至 ", " 之间的整数"};
constexpr const char* kAmountNotANumber = "提前还款金额应为数字";
constexpr const char* kNegativeAmount = "提前还款金额不能为负数";
constexpr Words kAmountAboveOwed{"提前还款金额超过了第 ", " 期还款后所欠的本金"};
constexpr const char* kNoWay = "方式应为 缩短年限 或 减少月供";
constexpr const char* kPaymentBelowInterest = "原月供不足以支付利息，无法缩短年限，请选减少月供";
constexpr Words kRunOut{"按原月供，到第 ", " 期仍未还清，请选减少月供"};

// A text as a formula writes it; none of ours holds a quotation mark.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The formula's words around the number that the expression gives.
std::string Worded(const Words& words, const std::string& number) {
  return Quoted(words.before) + "&(" + number + ")&" + Quoted(words.after);
}

const std::string kMonth = FixedAt(P::kMonthRow, P::kColumnB);
const std::string kAmount = FixedAt(P::kAmountRow, P::kColumnB);
const std::string kWay = FixedAt(P::kWayRow, P::kColumnB);
const std::string kRate = FixedAt(P::kRateRow, P::kColumnB);
const std::string kStart = FixedAt(P::kStartRow, P::kColumnB);
const std::string kOldPayment = FixedAt(P::kOldPaymentRow, P::kColumnB);
const std::string kNewPayment = FixedAt(P::kNewPaymentRow, P::kColumnB);
const std::string kOldTerm = FixedAt(P::kOldTermRow, P::kColumnB);
const std::string kNewTerm = FixedAt(P::kNewTermRow, P::kColumnB);
const std::string kOldInterest = FixedAt(P::kOldInterestRow, P::kColumnB);
const std::string kNewInterest = FixedAt(P::kNewInterestRow, P::kColumnB);
const std::string kCheck = FixedAt(P::kCheckRow, P::kWorkColumn);
const std::string kOwedBefore = FixedAt(P::kOwedBeforeRow, P::kWorkColumn);
const std::string kOwedAfter = FixedAt(P::kOwedAfterRow, P::kWorkColumn);
const std::string kInterestBefore = FixedAt(P::kInterestBeforeRow, P::kWorkColumn);
const std::string kRunOutFlag = FixedAt(P::kRunOutRow, P::kWorkColumn);

// Blank while the inputs make no prepayment, else the value.
std::string UnlessChecked(const std::string& value) {
  return "=IF(" + kCheck + "<>\"\",\"\"," + value + ")";
}

// Blank in a month after the loan's end, else the value.
std::string WhileOwed(int row, const std::string& value) {
  return "=IF(" + CellAt(row, P::kColumnC) + "=\"\",\"\"," + value + ")";
}

}  // namespace

std::string PrepaymentFormulas::Check() const {
  const std::string noWay =
      "AND(" + kWay + "<>" + Quoted(kShortenTerm) + "," + kWay + "<>" + Quoted(kLowerPayment) + ")";
  const std::string belowInterest = "AND(" + kWay + "=" + Quoted(kShortenTerm) + "," + kOldPayment +
                                    "<=ROUND(" + kOwedAfter + "*" + kRate + "/100,2))";
  return "=IF(" + kOwedBefore + "=\"\"," + Worded(kMonthOutsideTerm, kOldTerm + "-1") +
         ",IF(NOT(ISNUMBER(" + kAmount + "))," + Quoted(kAmountNotANumber) + ",IF(" + kAmount +
         "<0," + Quoted(kNegativeAmount) + ",IF(" + kOwedAfter + "<0," +
         Worded(kAmountAboveOwed, kMonth) + ",IF(" + noWay + "," + Quoted(kNoWay) + ",IF(" +
         belowInterest + "," + Quoted(kPaymentBelowInterest) + ",\"\"))))))";
}

std::string PrepaymentFormulas::OwedBefore() const {
  const std::string balances = sheet::FixedAddressOf(
      {P::kTableFirstRow, P::kWorkColumn, P::kTableFirstRow + months_ - 1, P::kWorkColumn});
  return "=IF(ISNUMBER(" + kMonth + "),IF(AND(" + kMonth + "=INT(" + kMonth + ")," + kMonth +
         ">=1," + kMonth + "<=" + kOldTerm + "-1),INDEX(" + balances + "," + kMonth +
         "),\"\"),\"\")";
}

std::string PrepaymentFormulas::OwedAfter() const {
  return "=IF(AND(" + kOwedBefore + "<>\"\",ISNUMBER(" + kAmount + ")),ROUND(" + kOwedBefore + "-" +
         kAmount + ",2),\"\")";
}

std::string PrepaymentFormulas::InterestBefore() const {
  const std::string interest =
      sheet::FixedAddressOf({P::kTableFirstRow, P::kWorkInterestColumn,
                             P::kTableFirstRow + months_ - 1, P::kWorkInterestColumn});
  return "=IF(" + kOwedBefore + "<>\"\",INDEX(" + interest + "," + kMonth + "),\"\")";
}

std::string PrepaymentFormulas::RunOut() const {
  const int last = P::kFirstMonthRow + months_ - 1;
  const std::string owed = CellAt(last, P::kColumnC);
  return "=IF(" + owed + "=\"\",0,IF(ROUND(" + owed + "-" + CellAt(last, P::kColumnF) +
         ",2)>0,1,0))";
}

std::string PrepaymentFormulas::Message() const {
  return "=IF(" + kCheck + "<>\"\"," + kCheck + ",IF(" + kRunOutFlag + "=1," +
         Worded(kRunOut, kMonth + "+" + std::to_string(months_)) + ",\"\"))";
}

std::string PrepaymentFormulas::NewPayment() const {
  const std::string left = "(" + kOldTerm + "-" + kMonth + ")";
  const std::string growth = "(1+" + kRate + "/100)^" + left;
  const std::string annuity = "ROUND(IF(" + kRate + "=0," + kOwedAfter + "/" + left + "," +
                              kOwedAfter + "*" + kRate + "/100*" + growth + "/(" + growth +
                              "-1)),2)";
  return UnlessChecked("IF(" + kOwedAfter + "=0,0,IF(" + kWay + "=" + Quoted(kShortenTerm) + "," +
                       kOldPayment + "," + annuity + "))");
}

std::string PrepaymentFormulas::NewTerm() const {
  return "=IF(OR(" + kCheck + "<>\"\"," + kRunOutFlag + "=1),\"\"," + kMonth + "+COUNT(" +
         MonthColumn(P::kColumnA) + "))";
}

std::string PrepaymentFormulas::EndDate() const {
  return "=IF(" + kNewTerm + "=\"\",\"\",EDATE(" + kStart + "," + kNewTerm + "))";
}

std::string PrepaymentFormulas::NewInterest() const {
  return "=IF(" + kNewTerm + "=\"\",\"\",ROUND(" + kInterestBefore + "+SUM(" +
         MonthColumn(P::kColumnE) + "),2))";
}

std::string PrepaymentFormulas::Saved() const {
  return "=IF(" + kNewTerm + "=\"\",\"\",ROUND(" + kOldInterest + "-" + kNewInterest + ",2))";
}

std::string PrepaymentFormulas::LumpSum(int column) const {
  switch (column) {
    case P::kColumnA:
      return UnlessChecked(Quoted("提前还款"));
    case P::kColumnB:
      return UnlessChecked("EDATE(" + kStart + "," + kMonth + ")");
    case P::kColumnC:
      return UnlessChecked(kOwedBefore);
    case P::kColumnD:
    case P::kColumnF:
      return UnlessChecked(kAmount);
    case P::kColumnG:
      return UnlessChecked(kInterestBefore);
    default:
      return "";
  }
}

std::string PrepaymentFormulas::Month(int index, int column) const {
  const int row = P::kFirstMonthRow + index - 1;
  const auto here = [row](int c) { return CellAt(row, c); };
  const auto above = [row](int c) { return CellAt(row - 1, c); };
  switch (column) {
    case P::kColumnA:
      return WhileOwed(row, kMonth + "+" + std::to_string(index));
    case P::kColumnB:
      return WhileOwed(row, "EDATE(" + kStart + "," + here(P::kColumnA) + ")");
    case P::kColumnC: {
      if (index == 1) return UnlessChecked("IF(" + kOwedAfter + ">0," + kOwedAfter + ",\"\")");
      const std::string left = "ROUND(" + above(P::kColumnC) + "-" + above(P::kColumnF) + ",2)";
      return "=IF(" + above(P::kColumnC) + "=\"\",\"\",IF(" + left + ">0," + left + ",\"\"))";
    }
    case P::kColumnD: {
      const std::string all = "ROUND(" + here(P::kColumnC) + "+" + here(P::kColumnE) + ",2)";
      // Lowering the payment keeps the end; either way the last month pays what remains.
      const std::string last = "OR(" + all + "<=" + kNewPayment + ",AND(" + kWay + "=" +
                               Quoted(kLowerPayment) + "," + here(P::kColumnA) + "=" + kOldTerm +
                               "))";
      return WhileOwed(row, "IF(" + last + "," + all + "," + kNewPayment + ")");
    }
    case P::kColumnE:
      return WhileOwed(row, "ROUND(" + here(P::kColumnC) + "*" + kRate + "/100,2)");
    case P::kColumnF:
      return WhileOwed(row, "ROUND(" + here(P::kColumnD) + "-" + here(P::kColumnE) + ",2)");
    case P::kColumnG: {
      const std::string before = index == 1 ? kInterestBefore : above(P::kColumnG);
      return WhileOwed(row, "ROUND(" + before + "+" + here(P::kColumnE) + ",2)");
    }
    default:
      return "";
  }
}

std::string PrepaymentFormulas::MonthColumn(int column) const {
  return sheet::FixedAddressOf(
      {P::kFirstMonthRow, column, P::kFirstMonthRow + months_ - 1, column});
}

std::string ProblemText(calc::PrepaymentProblem problem, int months, int afterMonth) {
  const auto worded = [](const Words& words, int number) {
    return words.before + std::to_string(number) + words.after;
  };
  switch (problem) {
    case calc::PrepaymentProblem::kMonthOutsideTerm:
      return worded(kMonthOutsideTerm, months - 1);
    case calc::PrepaymentProblem::kNegativeAmount:
      return kNegativeAmount;
    case calc::PrepaymentProblem::kAmountAboveOwed:
      return worded(kAmountAboveOwed, afterMonth);
    case calc::PrepaymentProblem::kPaymentBelowInterest:
      return kPaymentBelowInterest;
    case calc::PrepaymentProblem::kLoanOutOfReach:
      return "";
  }
  return "";
}

std::string RunOutText(int afterMonth, int months) {
  return kRunOut.before + std::to_string(afterMonth + months) + kRunOut.after;
}

}  // namespace schedule
