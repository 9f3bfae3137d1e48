#pragma once

#include <xlsxwriter.h>

#include <compare>
#include <optional>
#include <string_view>

#include "sheet/cell.h"

namespace sheet::xlsx {

// What sets one cell format of a workbook apart from another. The texts are those of the workbook
// being written, which outlives its formats.
struct FormatKey {
  std::string_view numberFormat;
  bool shortDate = false;
  Alignment alignment;
  Font font;
  std::optional<Colour> fill;
  auto operator<=>(const FormatKey&) const = default;
};

// A new format of the workbook, as the key describes it.
lxw_format* MakeFormat(lxw_workbook* workbook, const FormatKey& key);

}  // namespace sheet::xlsx
