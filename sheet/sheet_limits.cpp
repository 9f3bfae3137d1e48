#include "sheet/sheet_limits.h"

#include "sheet/utf8.h"

namespace sheet {

namespace {
constexpr std::size_t kMaxTextLength = 32767;
}

bool FitsInCell(const std::string& text) {
  return IsValidUtf8(text) && CodePointCount(text) <= kMaxTextLength;
}

}  // namespace sheet
