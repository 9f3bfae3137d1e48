#include "fake_excel_language.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kYuanSigns[] = {"\xEF\xBF\xA5", "\xC2\xA5"};  // ￥ and ¥
constexpr const char* kChineseTypedCurrency = "[$￥-804]#,##0.00;-[$￥-804]#,##0.00";

struct Colour {
  std::string_view english;
  std::string_view chinese;
};
constexpr std::array<Colour, 8> kColours = {{{"Black", "黑色"},
                                             {"White", "白色"},
                                             {"Red", "红色"},
                                             {"Green", "绿色"},
                                             {"Blue", "蓝色"},
                                             {"Yellow", "黄色"},
                                             {"Magenta", "洋红"},
                                             {"Cyan", "青色"}}};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "1,234,567.89", "1234.5", "0.5": digits, grouped by threes or not at all, and decimals.
std::optional<double> PlainNumber(std::string_view text) {
  std::string digits;
  std::size_t i = 0;
  std::size_t group = 0;
  bool grouped = false;
  for (; i < text.size() && (Digit(text[i]) || text[i] == ','); ++i) {
    if (text[i] == ',') {
      if (digits.empty() || (grouped && group != 3) || (!grouped && group > 3)) return std::nullopt;
      grouped = true;
      group = 0;
      continue;
    }
    digits += text[i];
    ++group;
  }
  if (digits.empty() || (grouped && group != 3)) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    digits += '.';
    for (++i; i < text.size() && Digit(text[i]); ++i) digits += text[i];
  }
  if (i != text.size()) return std::nullopt;
  return std::strtod(digits.c_str(), nullptr);
}

bool TakeYuanSign(std::string_view& text) {
  for (const auto sign : kYuanSigns) {
    if (text.starts_with(sign)) {
      text.remove_prefix(sign.size());
      return true;
    }
  }
  return false;
}

// The inside of a bracket in the independent form, or none when it is a word of another
// language: a colour, a colour number, a condition, a currency or locale, or elapsed time.
std::optional<std::string> IndependentBracket(std::string_view inside, FakeLanguage language) {
  const bool chinese = language == FakeLanguage::Chinese;
  for (const auto& colour : kColours) {
    if (chinese ? inside == colour.chinese : SameLetters(inside, colour.english)) {
      return std::string(colour.english);
    }
  }
  const std::string_view colourNumber = chinese ? "颜色" : "Color";
  if (inside.size() > colourNumber.size() &&
      SameLetters(inside.substr(0, colourNumber.size()), colourNumber)) {
    return "Color" + std::string(inside.substr(colourNumber.size()));
  }
  if (!inside.empty() && (inside.front() == '$' || inside.front() == '<' || inside.front() == '>' ||
                          inside.front() == '=')) {
    return std::string(inside);
  }
  if (inside == "h" || inside == "hh" || inside == "m" || inside == "mm" || inside == "s" ||
      inside == "ss") {
    return std::string(inside);
  }
  return std::nullopt;
}

// The parts of a format outside quotations and brackets, where its codes stand.
std::string Codes(const std::string& format) {
  std::string codes;
  bool quoted = false;
  int bracket = 0;
  for (const char c : format) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '[') ++bracket;
    if (!quoted && bracket == 0 && c != '"') codes += c;
    if (!quoted && c == ']' && bracket > 0) --bracket;
  }
  return codes;
}

bool Placeholder(char c) { return c == '0' || c == '#' || c == '?'; }

// Whether each section writes its decimals with a point and groups its digits with commas, as
// the language-independent form does: a comma among digits after a section's point is a decimal
// comma, as "#.##0,00" has it.
bool PointDecimals(const std::string& format) {
  bool point = false;
  const std::string codes = Codes(format);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == '\\' || codes[i] == '_' || codes[i] == '*') {
      ++i;
    } else if (codes[i] == ';') {
      point = false;
    } else if (codes[i] == '.') {
      point = true;
    } else if (codes[i] == ',' && point && i + 1 < codes.size() && Placeholder(codes[i + 1])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<FakeLanguage> LanguageOfLocale(LCID locale, FakeLanguage own) {
  if (locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT || locale == 0) return own;
  switch (PRIMARYLANGID(LANGIDFROMLCID(locale))) {
    case LANG_ENGLISH:
      return FakeLanguage::English;
    case LANG_CHINESE:
      return FakeLanguage::Chinese;
    default:
      return std::nullopt;
  }
}

FakeTyped TypedIn(const std::string& text, FakeLanguage language) {
  std::string_view rest = Trimmed(text);
  if (rest.empty()) return {};
  bool negative = false;
  bool currency = false;
  if (language == FakeLanguage::Chinese) currency = TakeYuanSign(rest);
  if (rest.starts_with('-')) {
    negative = true;
    rest.remove_prefix(1);
  }
  if (language == FakeLanguage::Chinese && !currency) currency = TakeYuanSign(rest);
  const auto number = PlainNumber(rest);
  if (!number) return {text, ""};
  return {negative ? -*number : *number, currency ? kChineseTypedCurrency : ""};
}

std::optional<std::string> IndependentNumberFormat(const std::string& format,
                                                   FakeLanguage language) {
  const std::string_view general = language == FakeLanguage::Chinese ? "G/通用格式" : "General";
  const std::string_view otherGeneral =
      language == FakeLanguage::Chinese ? "General" : "G/通用格式";
  std::string independent;
  std::string_view rest = format;
  while (!rest.empty()) {
    if (SameLetters(rest.substr(0, general.size()), general)) {
      independent += "General";
      rest.remove_prefix(general.size());
    } else if (SameLetters(rest.substr(0, otherGeneral.size()), otherGeneral)) {
      return std::nullopt;
    } else if (rest.front() == '"') {
      const auto close = rest.find('"', 1);
      if (close == std::string_view::npos) return std::nullopt;
      independent += rest.substr(0, close + 1);
      rest.remove_prefix(close + 1);
    } else if (rest.front() == '\\' || rest.front() == '_' || rest.front() == '*') {
      const std::size_t length = rest.size() >= 2 ? 2 : 1;
      independent += rest.substr(0, length);
      rest.remove_prefix(length);
    } else if (rest.front() == '[') {
      const auto close = rest.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      const auto inside = IndependentBracket(rest.substr(1, close - 1), language);
      if (!inside) return std::nullopt;
      independent += "[" + *inside + "]";
      rest.remove_prefix(close + 1);
    } else {
      independent += rest.front();
      rest.remove_prefix(1);
    }
  }
  if (!PointDecimals(independent)) return std::nullopt;
  return independent;
}

std::optional<FakeFontStyle> FontStyleIn(const std::string& style, FakeLanguage language) {
  struct Named {
    std::string_view english;
    std::string_view chinese;
    FakeFontStyle style;
  };
  constexpr Named kStyles[] = {{"Regular", "常规", {false, false}},
                               {"Bold", "加粗", {true, false}},
                               {"Italic", "倾斜", {false, true}},
                               {"Bold Italic", "加粗 倾斜", {true, true}}};
  for (const auto& named : kStyles) {
    if (style == (language == FakeLanguage::Chinese ? named.chinese : named.english)) {
      return named.style;
    }
  }
  return std::nullopt;
}

bool TakesAsFormula(const std::string& formula) {
  if (formula.size() < 2 || formula.front() != '=') return false;
  bool quoted = false;
  int open = 0;
  for (const char c : formula) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ';') return false;
    if (c == '(') ++open;
    if (c == ')' && --open < 0) return false;
  }
  return !quoted && open == 0;
}

bool ShowsDate(const std::string& format) {
  const std::string codes = Codes(format);
  return codes.find('y') != std::string::npos || codes.find('d') != std::string::npos;
}

bool ShowsCurrency(const std::string& format) {
  for (const auto sign : kYuanSigns) {
    if (format.find(sign) != std::string::npos) return true;
  }
  return format.find('$') != std::string::npos;
}
