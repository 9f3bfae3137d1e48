#pragma once

#include <vector>

#include "calc/fen.h"
#include "calc/number_reading.h"

// 等额本金, as banks figure it in fen: each month repays the loan divided by the months, rounded to
// the fen, the last month what is left, so that the principal repaid comes to the loan exactly;
// each month's interest is what is still owed times the monthly rate, rounded to the fen; the
// month's payment is the two together.
namespace calc {

struct EqualPrincipalRow {
  Fen owed;  // at the start of the month
  Fen payment;
  Fen interest;
  Fen principal;
  Fen totalInterest;
  Fen totalPaid;
};

struct EqualPrincipalTable {
  Fen loan;
  // The interest on one month's principal: what each payment falls by, give or take a fen.
  Fen monthlyDecrease;
  std::vector<EqualPrincipalRow> rows;  // month 1 first
};

// The loan of `amountWan` 万 at the monthly rate `ratePercent` in percent over `months` months;
// no rows for fewer than one month.
EqualPrincipalTable EqualPrincipalRows(const DecimalNumber& amountWan,
                                       const DecimalNumber& ratePercent, int months);

}  // namespace calc
