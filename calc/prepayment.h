#pragma once

#include <variant>
#include <vector>

#include "calc/fen64.h"

// A lump sum paid back early on the loan of the repayment table: what stays owed, and the months
// after it to the loan's end, in whole fen as a bank counts them. The balance the lump sum comes
// off is the table's own; from there each month's interest is rounded half up to the fen and the
// last month pays what remains, so that the loan ends at exactly zero.
namespace calc {

enum class PrepaymentWay {
  kShortenTerm,   // 缩短年限: the payment stays and the loan ends earlier
  kLowerPayment,  // 减少月供: the end stays and the payment drops
};

// The loan as the repayment table holds it.
struct PrepaidLoan {
  double principal = 0;    // yuan
  double ratePercent = 0;  // a month
  int months = 0;
  double payment = 0;  // as the table's summary stores it
};

struct Prepayment {
  int afterMonth = 0;  // the month after whose payment the lump sum goes
  double amount = 0;   // yuan
  PrepaymentWay way = PrepaymentWay::kShortenTerm;
};

// Why a prepayment cannot be figured, in the order they are looked for.
enum class PrepaymentProblem {
  kLoanOutOfReach,    // the table's figures are no loan that fen can count
  kMonthOutsideTerm,  // not a month from 1 to the term's last but one
  kNegativeAmount,
  kAmountAboveOwed,       // more than the table owes after that month, to the fen
  kPaymentBelowInterest,  // keeping a payment that does not even pay the first month's interest
};

// A month after the lump sum; the month counted from the loan's start.
struct PrepaymentMonth {
  int month = 0;
  Fen64 owed = 0;  // at the month's start
  Fen64 payment = 0;
  Fen64 interest = 0;
  Fen64 principal = 0;
  Fen64 totalInterest = 0;  // from the loan's start
  friend bool operator==(const PrepaymentMonth&, const PrepaymentMonth&) = default;
};

struct PrepaymentPlan {
  double owedBefore = 0;      // the table's balance after the month of the lump sum
  double interestBefore = 0;  // the table's interest up to that month
  Fen64 owedAfter = 0;        // after the lump sum
  Fen64 payment = 0;          // the new regular payment; 0 where nothing stays owed
  std::vector<PrepaymentMonth> months;
  bool paidOff = true;      // false where the months allowed ran out first
  Fen64 totalInterest = 0;  // the interest before, to the fen, and after
};

using PrepaymentOutcome = std::variant<PrepaymentPlan, PrepaymentProblem>;

// The repayment table at the end of a month, as the doubles it shows.
struct TableMonthEnd {
  double owed = 0;  // after the month's payment
  double totalInterest = 0;
};

// The table's months, from the first.
std::vector<TableMonthEnd> TableMonthEnds(const PrepaidLoan& loan);

// The plan of at most `monthsAtMost` months after the lump sum.
PrepaymentOutcome PlanPrepayment(const PrepaidLoan& loan, const Prepayment& prepayment,
                                 int monthsAtMost);

}  // namespace calc
