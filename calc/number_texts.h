#pragma once

#include <string>

#include "calc/number_conventions.h"

namespace calc {

// The text forms in which the program writes numbers. A non-finite value gives an empty text.

// General form: at most 15 significant digits, no grouping, no trailing zeros; beyond the range
// that reads well written out, the exponent form 1.5E+15.
std::string PlainText(double value, const NumberConventions& conventions = {});

// Two decimals, no grouping, a leading minus sign: 102404.81, 5.10, -2404.81.
std::string TwoDecimalText(double value, const NumberConventions& conventions = {});

// Two decimals with the regional grouping, leading zero and negative form: 8,533.73.
std::string DisplayText(double value, const NumberConventions& conventions = {});

// The fullwidth yen sign, then two decimals grouped by thousands: ￥8,533.73, -￥5.00.
std::string CurrencyText(double value, const NumberConventions& conventions = {});

}  // namespace calc
