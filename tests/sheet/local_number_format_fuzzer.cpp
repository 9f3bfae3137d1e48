// Feeds arbitrary texts to the translation of number formats. Under the Chinese conventions a
// format already in the file's form must stay as it is; under conventions taken from the input,
// whatever the regional settings hold, the translation must end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sheet/local_number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    const auto file = sheet::FileNumberFormat(rest, {});
    if (file && sheet::FileNumberFormat(*file, {}) != file) __builtin_trap();
    return 0;
  }
  // The first byte gives the separators' lengths, 0 to 3 each, taken from the start of the text.
  const std::size_t pointLength = std::min<std::size_t>(data[0] >> 1 & 3, rest.size());
  const std::size_t groupLength =
      std::min<std::size_t>(data[0] >> 3 & 3, rest.size() - pointLength);
  calc::NumberConventions conventions;
  conventions.decimalPoint = rest.substr(0, pointLength);
  conventions.groupSeparator = rest.substr(pointLength, groupLength);
  sheet::FileNumberFormat(rest.substr(pointLength + groupLength), conventions);
  return 0;
}
