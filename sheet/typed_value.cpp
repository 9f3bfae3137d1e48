#include "sheet/typed_value.h"

#include <array>
#include <string_view>

#include "calc/number_reading.h"

namespace sheet {

namespace {

// The fullwidth sign the program writes and the yen sign of the regional settings.
constexpr std::array<std::string_view, 2> kCurrencySigns = {"\xEF\xBF\xA5", "\xC2\xA5"};

std::string_view TrimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text without its currency sign, or empty when it has none where a sign may stand: first,
// or after a minus sign.
std::optional<std::string> WithoutCurrencySign(const std::string& text,
                                               const calc::NumberConventions& conventions) {
  for (const auto sign : kCurrencySigns) {
    const auto at = text.find(sign);
    if (at == std::string::npos) continue;
    const std::string before = text.substr(0, at);
    const auto lead = TrimmedBlanks(before);
    if (!lead.empty() && lead != conventions.minusSign && lead != "-") continue;
    return before + text.substr(at + sign.size());
  }
  return std::nullopt;
}

}  // namespace

TypedValue ReadTyped(const std::string& text, const calc::NumberConventions& conventions) {
  if (text.empty()) return {};
  if (const auto number = calc::ReadNumber(text, conventions)) return {*number, false};
  if (const auto amount = WithoutCurrencySign(text, conventions)) {
    if (const auto number = calc::ReadNumber(*amount, conventions)) return {*number, true};
  }
  return {text, false};
}

}  // namespace sheet
