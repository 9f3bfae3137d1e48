#include "sheet/font_style.h"

#include <array>
#include <string_view>

namespace sheet {

namespace {

struct NamedStyle {
  std::string_view chinese;
  std::string_view english;
  FontStyle style;
};

constexpr std::array<NamedStyle, 4> kStyles = {{
    {"常规", "Regular", {false, false}},
    {"加粗", "Bold", {true, false}},
    {"倾斜", "Italic", {false, true}},
    {"加粗 倾斜", "Bold Italic", {true, true}},
}};

}  // namespace

std::optional<FontStyle> FontStyleNamed(const std::string& name) {
  for (const auto& named : kStyles) {
    if (name == named.chinese || name == named.english) return named.style;
  }
  return std::nullopt;
}

}  // namespace sheet
