#pragma once

#include <optional>
#include <string>

namespace sheet {

struct FontStyle {
  bool bold = false;
  bool italic = false;
};

// A style by its name, in Chinese ("常规", "加粗", "倾斜", "加粗 倾斜") or in English ("Regular",
// "Bold", "Italic", "Bold Italic"); none for any other name.
std::optional<FontStyle> FontStyleNamed(const std::string& name);

}  // namespace sheet
