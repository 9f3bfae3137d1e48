#pragma once

#include <string>

namespace calc {

// A finite double as a person reads it: its shortest decimal form, then at most 15 significant
// digits, since that is all a double holds reliably. Rounding is half away from zero on these
// decimal digits, so 2.675 rounds to 2.68 although the double lies just below it.
class DecimalDigits {
 public:
  explicit DecimalDigits(double value);

  void RoundToSignificant(int count);
  void RoundToDecimals(int count);

  bool IsZero() const { return digits_.empty(); }
  bool IsNegative() const { return negative_ && !IsZero(); }
  // The power of ten of the first digit: 3 for 8533.73, -2 for 0.05.
  int Exponent() const { return pointPosition_ - 1; }
  // The integer digits, at least "0".
  std::string IntegerDigits() const;
  // Exactly `count` digits after the point, padded with zeros.
  std::string FractionDigits(int count) const;
  // The significant digits without trailing zeros; empty for zero.
  const std::string& Significant() const { return digits_; }

 private:
  void RoundAt(long keep);
  void TrimZeros();

  bool negative_ = false;
  std::string digits_;     // no leading or trailing zeros
  int pointPosition_ = 0;  // digits before the decimal point; may be negative or past the end
};

}  // namespace calc
