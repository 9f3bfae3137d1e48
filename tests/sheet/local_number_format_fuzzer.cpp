// Feeds arbitrary texts to the translation of number formats: it must end, and a format already
// in the file's form must stay as it is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sheet/local_number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string format(reinterpret_cast<const char*>(data), size);
  const auto file = sheet::FileNumberFormat(format);
  if (file && sheet::FileNumberFormat(*file) != file) __builtin_trap();
  return 0;
}
