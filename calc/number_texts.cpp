#include "calc/number_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/decimal_digits.h"

namespace calc {

namespace {

constexpr int kPlainDigits = 15;
constexpr int kSmallestPlainExponent = -5;
constexpr const char* kYenSign = "\xEF\xBF\xA5";  // U+FFE5

std::string Grouped(const std::string& integer, const std::vector<int>& grouping,
                    const std::string& separator) {
  std::string result;
  std::size_t end = integer.size();
  std::size_t sizeIndex = 0;
  while (true) {
    const int size = grouping.empty() ? 0 : grouping[std::min(sizeIndex, grouping.size() - 1)];
    if (size <= 0 || end <= static_cast<std::size_t>(size)) {
      return integer.substr(0, end) + result;
    }
    const std::size_t start = end - static_cast<std::size_t>(size);
    result = separator + integer.substr(start, end - start) + result;
    end = start;
    ++sizeIndex;
  }
}

std::string Signed(const std::string& magnitude, bool negative, const NumberConventions& c) {
  if (!negative) return magnitude;
  switch (c.negativeForm) {
    case NegativeForm::Parentheses:
      return "(" + magnitude + ")";
    case NegativeForm::LeadingMinusSpace:
      return c.minusSign + " " + magnitude;
    case NegativeForm::TrailingMinus:
      return magnitude + c.minusSign;
    case NegativeForm::TrailingSpaceMinus:
      return magnitude + " " + c.minusSign;
    case NegativeForm::LeadingMinus:
      break;
  }
  return c.minusSign + magnitude;
}

std::string ExponentForm(const DecimalDigits& number, const NumberConventions& c) {
  const std::string& digits = number.Significant();
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += c.decimalPoint + digits.substr(1);
  const int exponent = number.Exponent();
  const std::string exponentDigits = std::to_string(std::abs(exponent));
  text += exponent < 0 ? "E-" : "E+";
  if (exponentDigits.size() < 2) text += '0';
  return text + exponentDigits;
}

}  // namespace

std::string PlainText(double value, const NumberConventions& conventions) {
  if (!std::isfinite(value)) return {};
  const DecimalDigits number(value);
  if (number.IsZero()) return "0";
  std::string magnitude;
  const int exponent = number.Exponent();
  if (exponent < kSmallestPlainExponent || exponent >= kPlainDigits) {
    magnitude = ExponentForm(number, conventions);
  } else {
    magnitude = number.IntegerDigits();
    const int decimals = static_cast<int>(number.Significant().size()) - exponent - 1;
    if (decimals > 0) magnitude += conventions.decimalPoint + number.FractionDigits(decimals);
  }
  return number.IsNegative() ? conventions.minusSign + magnitude : magnitude;
}

std::string TwoDecimalText(double value, const NumberConventions& conventions) {
  if (!std::isfinite(value)) return {};
  DecimalDigits number(value);
  number.RoundToDecimals(2);
  const std::string magnitude =
      number.IntegerDigits() + conventions.decimalPoint + number.FractionDigits(2);
  return number.IsNegative() ? conventions.minusSign + magnitude : magnitude;
}

std::string DisplayText(double value, const NumberConventions& conventions) {
  if (!std::isfinite(value)) return {};
  DecimalDigits number(value);
  number.RoundToDecimals(2);
  std::string integer = number.IntegerDigits();
  if (integer == "0" && !conventions.leadingZero) integer.clear();
  const std::string magnitude = Grouped(integer, conventions.grouping, conventions.groupSeparator) +
                                conventions.decimalPoint + number.FractionDigits(2);
  return Signed(magnitude, number.IsNegative(), conventions);
}

std::string CurrencyText(double value, const NumberConventions& conventions) {
  if (!std::isfinite(value)) return {};
  DecimalDigits number(value);
  number.RoundToDecimals(2);
  const std::string magnitude = kYenSign +
                                Grouped(number.IntegerDigits(), {3}, conventions.groupSeparator) +
                                conventions.decimalPoint + number.FractionDigits(2);
  return number.IsNegative() ? conventions.minusSign + magnitude : magnitude;
}

}  // namespace calc
