#include "sheet/local_number_format.h"

#include <array>
#include <string_view>
#include <utility>

namespace sheet {

namespace {

constexpr std::string_view kLocalGeneral = "G/通用格式";

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kColours = {{
    {"黑色", "Black"},
    {"白色", "White"},
    {"红色", "Red"},
    {"绿色", "Green"},
    {"蓝色", "Blue"},
    {"黄色", "Yellow"},
    {"洋红", "Magenta"},
    {"青色", "Cyan"},
}};

constexpr std::string_view kLocalColourNumber = "颜色";

// The bracketed part of a format: a colour by its Chinese name or number; anything else (a
// condition, a locale, elapsed time) both forms share.
std::string FileBracket(std::string_view inside) {
  for (const auto& [local, file] : kColours) {
    if (inside == local) return std::string(file);
  }
  if (inside.starts_with(kLocalColourNumber)) {
    return "Color" + std::string(inside.substr(kLocalColourNumber.size()));
  }
  return std::string(inside);
}

}  // namespace

std::optional<std::string> FileNumberFormat(const std::string& localFormat) {
  std::string file;
  std::string_view rest = localFormat;
  while (!rest.empty()) {
    if (rest.starts_with(kLocalGeneral)) {
      file += "General";
      rest.remove_prefix(kLocalGeneral.size());
    } else if (rest.front() == '"') {
      const auto close = rest.find('"', 1);
      if (close == std::string_view::npos) return std::nullopt;
      file += rest.substr(0, close + 1);
      rest.remove_prefix(close + 1);
    } else if (rest.front() == '\\' || rest.front() == '_' || rest.front() == '*') {
      // The next character stands for itself, or for its width or fill.
      const std::size_t length = rest.size() >= 2 ? 2 : 1;
      file += rest.substr(0, length);
      rest.remove_prefix(length);
    } else if (rest.front() == '[') {
      const auto close = rest.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      file += "[" + FileBracket(rest.substr(1, close - 1)) + "]";
      rest.remove_prefix(close + 1);
    } else {
      file += rest.front();
      rest.remove_prefix(1);
    }
  }
  return file;
}

}  // namespace sheet
