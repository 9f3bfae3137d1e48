#pragma once

#include <string>

#include "calc/prepayment.h"

namespace schedule {

// The formulas of the sheet 提前还款, in the English form that the file and Excel's Range.Formula
// both take, "." decimals whatever the desktop, and with functions that Excel 2007 and LibreOffice
// both have. They figure what calc's PlanPrepayment figures: each month reads the month above it,
// and every one consults the check of the inputs, which reads nothing of the months, so that bad
// inputs blank them all instead of filling them with error values.
class PrepaymentFormulas {
 public:
  // For a term of `months` months, with a row for each of them after the prepayment.
  explicit PrepaymentFormulas(int months) : months_(months) {}

  // The message of inputs that make no prepayment; "" where they make one.
  std::string Check() const;
  std::string OwedBefore() const;
  std::string OwedAfter() const;
  std::string InterestBefore() const;
  // 1 where the rows end before the loan does, else 0.
  std::string RunOut() const;
  // The check's message, else that of rows run out, else "".
  std::string Message() const;
  std::string NewPayment() const;
  std::string NewTerm() const;
  std::string EndDate() const;
  std::string NewInterest() const;
  std::string Saved() const;
  // The lump sum's line, column A to G; empty for a column it leaves empty.
  std::string LumpSum(int column) const;
  // The month `index` after the prepayment, from 1, column A to G.
  std::string Month(int index, int column) const;

 private:
  std::string MonthColumn(int column) const;

  int months_;
};

// What the check says where the inputs make no prepayment, word for word as its formula says it;
// nothing for a loan beyond reach, for which there is no sheet.
std::string ProblemText(calc::PrepaymentProblem problem, int months, int afterMonth);
// What the results say where the rows end before the loan does.
std::string RunOutText(int afterMonth, int months);

}  // namespace schedule
