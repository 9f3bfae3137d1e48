#include "sheet/sheet_limits.h"

#include "sheet/utf8.h"

namespace sheet {

namespace {
constexpr std::size_t kMaxTextLength = 32767;
constexpr std::size_t kMaxSheetNameLength = 31;
}  // namespace

bool FitsInCell(const std::string& text) {
  return IsValidUtf8(text) && CodePointCount(text) <= kMaxTextLength;
}

bool FitsAsSheetName(const std::string& name) {
  if (!IsValidUtf8(name) || name.empty() || CodePointCount(name) > kMaxSheetNameLength)
    return false;
  if (name.front() == '\'' || name.back() == '\'') return false;
  return name.find_first_of(":\\/?*[]") == std::string::npos;
}

}  // namespace sheet
