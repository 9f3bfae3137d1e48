#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

bool IsValidUtf8(std::string_view text);
std::size_t CodePointCount(std::string_view text);
// The text cut into its characters, each a UTF-8 sequence.
std::vector<std::string_view> SplitCodePoints(std::string_view text);

}  // namespace sheet
