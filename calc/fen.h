#pragma once

#include <cstdint>
#include <optional>

#include "calc/big_integer.h"
#include "calc/number_reading.h"

// Money as banks reckon it: a whole number of fen, exact, each step rounded to the fen with
// halves away from zero (half up, for the positive sums of a loan).
namespace calc {

using Fen = BigInteger;

// whole × factor × 10^powerOfTen, rounded to a whole number.
BigInteger ScaledRounded(const BigInteger& whole, const DecimalNumber& factor,
                         std::int64_t powerOfTen);

// An amount written in yuan, or in 万 as the window takes the loan, in fen.
Fen FenOfYuan(const DecimalNumber& yuan);
Fen FenOfWan(const DecimalNumber& wan);

// The month's interest on `owed` at the monthly rate written in percent.
Fen InterestAt(const Fen& owed, const DecimalNumber& ratePercent);

// The yuan a spreadsheet's cell holds for an amount: the nearest double; none beyond the range of
// doubles.
std::optional<double> YuanOf(const Fen& fen);

}  // namespace calc
