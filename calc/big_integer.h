#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/limbs.h"

namespace calc {

// A whole number of any size, exact in every operation: the arithmetic of money that must come to
// the fen however large the loan the window takes (up to some 10^310 fen). Held in decimal
// limbs, so that powers of ten shift it and its digits are written out directly.
class BigInteger {
 public:
  BigInteger() = default;
  explicit BigInteger(std::int64_t value);
  // The decimal digits given, which must all be 0 to 9.
  static BigInteger FromDigits(std::string_view digits, bool negative = false);

  bool IsZero() const { return limbs_.empty(); }
  bool IsNegative() const { return negative_; }
  // "-1234": a minus sign where negative, then the digits without leading zeros.
  std::string ToString() const;
  // The number, where it lies within ±(10^18 − 1).
  std::optional<std::int64_t> ToInt64() const;

  BigInteger TimesPowerOfTen(std::int64_t count) const;  // count ≥ 0
  // Divided by 10^count (count ≥ 0) or by a divisor of at least 1, each rounded to a whole
  // number with halves away from zero.
  BigInteger DividedByPowerOfTen(std::int64_t count) const;
  BigInteger DividedBy(std::uint32_t divisor) const;

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger&, const BigInteger&) = default;

 private:
  BigInteger(Limbs limbs, bool negative);
  static BigInteger Sum(const BigInteger& a, const BigInteger& b, bool negateB);

  Limbs limbs_;            // base 10^9, no zeros on top
  bool negative_ = false;  // never for zero
};

}  // namespace calc
