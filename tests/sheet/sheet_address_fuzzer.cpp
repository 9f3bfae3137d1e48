// Feeds arbitrary texts to the reading of cell addresses: an area that is read lies in the sheet,
// its own address reads back as the same area, and areas joined by commas read one by one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sheet/sheet_address.h"
#include "sheet/sheet_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Areas joined by commas read as each of them alone does.
  if (const auto areas = sheet::ParseAreas(text)) {
    std::size_t start = 0;
    for (const auto& each : *areas) {
      const auto comma = text.find(',', start);
      if (sheet::ParseAddress(text.substr(start, comma - start)) != each) __builtin_trap();
      start = comma + 1;
    }
  }
  const auto area = sheet::ParseAddress(text);
  if (!area) return 0;
  if (!sheet::InSheet(area->firstRow, area->firstColumn) ||
      !sheet::InSheet(area->lastRow, area->lastColumn) || area->firstRow > area->lastRow ||
      area->firstColumn > area->lastColumn) {
    __builtin_trap();
  }
  const bool wholeColumns = area->firstRow == 1 && area->lastRow == sheet::kMaxRow &&
                            sheet::ParseColumns(text).has_value();
  const std::string again = wholeColumns
                                ? sheet::ColumnsAddress(area->firstColumn, area->lastColumn)
                                : sheet::AddressOf(*area);
  if (sheet::ParseAddress(again) != area) __builtin_trap();
  return 0;
}
