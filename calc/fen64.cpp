#include "calc/fen64.h"

#include <cmath>
#include <string>

#include "calc/decimal_digits.h"

namespace calc {

namespace {

// Wide enough for an amount in fen times the 15 digits of a rate, and for 10^38.
__extension__ typedef unsigned __int128 Wide;

constexpr int kMaxPowerOfTen = 38;

Wide PowerOfTen(int exponent) {
  Wide power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

std::optional<Fen64> RoundToFen(double yuan) {
  // Far enough out to leave the digits to the check below, near enough to keep them few.
  if (!std::isfinite(yuan) || std::fabs(yuan) > 2 * Yuan(kMaxFen64)) return std::nullopt;
  DecimalDigits digits(yuan);
  digits.RoundToDecimals(2);
  const Fen64 fen = std::stoll(digits.IntegerDigits() + digits.FractionDigits(2));
  if (fen > kMaxFen64) return std::nullopt;
  return digits.IsNegative() ? -fen : fen;
}

double Yuan(Fen64 fen) { return static_cast<double>(fen) / 100; }

std::optional<PercentRate> PercentRate::Of(double percent) {
  if (!std::isfinite(percent) || percent < 0 || percent > 100) return std::nullopt;
  const DecimalDigits decimal(percent);
  if (decimal.IsZero()) return PercentRate(0, 0);
  const std::string& significant = decimal.Significant();
  // 0.3675 is "3675" with its first digit at 10^-1, so 3675 × 10^-4.
  const int scale = static_cast<int>(significant.size()) - 1 - decimal.Exponent();
  return PercentRate(std::stoull(significant), scale);
}

Fen64 PercentRate::InterestOn(Fen64 owed) const {
  // In percent, so two more decimals; at most 100 % keeps the exponent at 0 or above.
  const int exponent = scale_ + 2;
  const Wide product = static_cast<Wide>(owed) * digits_;
  // Below 10^29, which is less than half of any power of ten this far out.
  if (exponent > kMaxPowerOfTen) return 0;
  const Wide divisor = PowerOfTen(exponent);
  const Wide quotient = product / divisor;
  const Wide remainder = product % divisor;
  return static_cast<Fen64>(quotient + (2 * remainder >= divisor ? 1 : 0));
}

}  // namespace calc
