#pragma once

#include <optional>
#include <string_view>

#include "calc/number_conventions.h"

namespace calc {

// Reads a number as the user types it: blanks around it, a sign (leading, trailing, or
// parentheses), group separators between integer digits, a fraction and an exponent.
// Empty when the text is not a number or lies beyond the double range.
std::optional<double> ReadNumber(std::string_view text, const NumberConventions& conventions = {});

}  // namespace calc
