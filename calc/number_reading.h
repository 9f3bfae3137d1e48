#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_conventions.h"

namespace calc {

// Reads a number as the user types it: blanks around it, a sign (leading, trailing, or
// parentheses), group separators between integer digits, a fraction and an exponent.
// Empty when the text is not a number or lies beyond the double range.
std::optional<double> ReadNumber(std::string_view text, const NumberConventions& conventions = {});

// A number exactly as it was written, for arithmetic that must not pass through binary fractions:
// ± digits × 10^exponent.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // without leading zeros; empty for zero
  std::int64_t exponent = 0;
};

// The number that ReadNumber reads from the same text, as written: 0.1 stays a tenth. Empty
// where ReadNumber is.
std::optional<DecimalNumber> ReadDecimal(std::string_view text,
                                         const NumberConventions& conventions = {});

// The double nearest the number; none beyond the double range, 0 below it.
std::optional<double> NearestDouble(const DecimalNumber& number);

}  // namespace calc
