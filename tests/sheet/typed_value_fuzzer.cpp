// Feeds arbitrary texts to the reading of a typed cell text: every text must be stored as a
// number, as itself, or as nothing when it is empty.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sheet/typed_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto typed = sheet::ReadTyped(text, {});
  if (const auto* number = std::get_if<double>(&typed.value)) {
    if (!std::isfinite(*number)) __builtin_trap();
  } else if (const auto* stored = std::get_if<std::string>(&typed.value)) {
    if (*stored != text || typed.isCurrency) __builtin_trap();
  } else if (!text.empty() || !std::holds_alternative<std::monostate>(typed.value)) {
    __builtin_trap();
  }
  return 0;
}
