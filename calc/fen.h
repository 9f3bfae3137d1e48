#pragma once

#include <cstdint>
#include <optional>

#include "calc/big_integer.h"
#include "calc/number_reading.h"

// Money as banks reckon it: a whole number of fen, exact, each step rounded to the fen with
// halves away from zero (half up, for the positive sums of a loan).
namespace calc {

using Fen = BigInteger;

// An amount written in yuan, or in 万 as the window takes the loan, in fen.
Fen FenOfYuan(const DecimalNumber& yuan);
Fen FenOfWan(const DecimalNumber& wan);

// A monthly rate written in percent, read once for the interest of every month.
class MonthlyRate {
 public:
  explicit MonthlyRate(const DecimalNumber& percent);
  // The month's interest on what is owed, rounded to the fen.
  Fen InterestOn(const Fen& owed) const;

 private:
  BigInteger digits_;
  std::int64_t powerOfTen_;  // of the fraction, a hundredth of the percentage
};

// The yuan a spreadsheet's cell holds for an amount: the nearest double; none beyond the range of
// doubles.
std::optional<double> YuanOf(const Fen& fen);

}  // namespace calc
