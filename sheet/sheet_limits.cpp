#include "sheet/sheet_limits.h"

#include "sheet/utf8.h"

namespace sheet {

namespace {
constexpr std::size_t kMaxTextLength = 32767;
constexpr std::size_t kMaxSheetNameLength = 31;
}  // namespace

// Excel counts a text's UTF-16 units and libxlsxwriter its UTF-8 bytes, each up to 32,767; a
// character never takes fewer bytes than units, so the bytes bound both.
bool FitsInCell(const std::string& text) {
  return IsValidUtf8(text) && text.size() <= kMaxTextLength;
}

bool FitsAsSheetName(const std::string& name) {
  if (!IsValidUtf8(name) || name.empty() || CodePointCount(name) > kMaxSheetNameLength)
    return false;
  if (name.front() == '\'' || name.back() == '\'') return false;
  return name.find_first_of(":\\/?*[]") == std::string::npos;
}

}  // namespace sheet
