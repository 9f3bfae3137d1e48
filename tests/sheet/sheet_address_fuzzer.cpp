// Feeds arbitrary texts to the reading of cell addresses: an area that is read lies in the sheet,
// and its own address reads back as the same area.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sheet/sheet_address.h"
#include "sheet/sheet_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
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
