#include "calc/number_reading.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace calc {

namespace {

constexpr std::int64_t kExponentLimit = 100000;

constexpr std::array<std::string_view, 5> kBlanks = {
    " ", "\t", "\xC2\xA0" /* U+00A0 */, "\xE2\x80\xAF" /* U+202F */, "\xE3\x80\x80" /* U+3000 */};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool Take(std::string_view token) {
    if (token.empty() || !rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }
  bool TakeFromEnd(std::string_view token) {
    if (token.empty() || !rest_.ends_with(token)) return false;
    rest_.remove_suffix(token.size());
    return true;
  }
  void TrimBlanks() {
    bool trimmed = true;
    while (trimmed) {
      trimmed = false;
      for (const auto blank : kBlanks) trimmed = Take(blank) || TakeFromEnd(blank) || trimmed;
    }
  }
  bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }
  char TakeChar() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Strips the sign in whichever form the user may write it: whether the number is negative, or
// empty when a parenthesis is left open.
std::optional<bool> TakeSign(Scanner& scanner, const NumberConventions& c) {
  bool negative = false;
  if (scanner.Take("(")) {
    if (!scanner.TakeFromEnd(")")) return std::nullopt;
    negative = true;
  } else if (scanner.Take(c.minusSign) || scanner.Take("-")) {
    negative = true;
  } else if (!scanner.Take("+")) {
    negative = scanner.TakeFromEnd(c.minusSign) || scanner.TakeFromEnd("-");
  }
  scanner.TrimBlanks();
  return negative;
}

struct Mantissa {
  std::string digits;  // integer and fraction digits together
  std::int64_t integerCount = 0;
  std::int64_t exponent = 0;
};

bool ScanMantissa(Scanner& scanner, const NumberConventions& c, Mantissa& m) {
  while (scanner.AtDigit()) {
    m.digits += scanner.TakeChar();
    ++m.integerCount;
    if (scanner.Take(c.groupSeparator) && !scanner.AtDigit()) return false;
  }
  if (scanner.Take(c.decimalPoint)) {
    while (scanner.AtDigit()) m.digits += scanner.TakeChar();
  }
  return !m.digits.empty();
}

bool ScanExponent(Scanner& scanner, const NumberConventions& c, Mantissa& m) {
  if (!scanner.Take("e") && !scanner.Take("E")) return true;
  const bool negative = scanner.Take(c.minusSign) || scanner.Take("-");
  if (!negative) scanner.Take("+");
  if (!scanner.AtDigit()) return false;
  while (scanner.AtDigit()) {
    m.exponent = std::min(m.exponent * 10 + (scanner.TakeChar() - '0'), kExponentLimit);
  }
  if (negative) m.exponent = -m.exponent;
  return true;
}

// The number the text writes, as written; empty where it writes none.
std::optional<DecimalNumber> Scan(std::string_view text, const NumberConventions& conventions) {
  Scanner scanner(text);
  scanner.TrimBlanks();
  const auto negative = TakeSign(scanner, conventions);
  Mantissa m;
  if (!negative || !ScanMantissa(scanner, conventions, m) ||
      !ScanExponent(scanner, conventions, m) || !scanner.AtEnd()) {
    return std::nullopt;
  }
  DecimalNumber number;
  number.negative = *negative;
  const auto firstNonZero = m.digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return number;
  // Leading zeros would only lengthen the digits; the exponent moves to keep the value.
  number.digits = m.digits.substr(firstNonZero);
  number.exponent = m.exponent + m.integerCount - static_cast<std::int64_t>(m.digits.size());
  return number;
}

}  // namespace

std::optional<double> NearestDouble(const DecimalNumber& number) {
  if (number.digits.empty()) return number.negative ? -0.0 : 0.0;
  std::string canonical = number.digits;
  canonical += 'e';
  canonical += std::to_string(number.exponent);

  double value = 0;
  const auto [end, error] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  if (error == std::errc::result_out_of_range) {
    const std::int64_t magnitude =
        static_cast<std::int64_t>(number.digits.size()) + number.exponent;
    if (magnitude > 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc{} || end != canonical.data() + canonical.size()) {
    return std::nullopt;
  }
  return number.negative ? -value : value;
}

std::optional<double> ReadNumber(std::string_view text, const NumberConventions& conventions) {
  const auto number = Scan(text, conventions);
  return number ? NearestDouble(*number) : std::nullopt;
}

std::optional<DecimalNumber> ReadDecimal(std::string_view text,
                                         const NumberConventions& conventions) {
  auto number = Scan(text, conventions);
  if (!number || !NearestDouble(*number)) return std::nullopt;
  return number;
}

}  // namespace calc
