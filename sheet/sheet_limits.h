#pragma once

#include <cstdint>
#include <string>

#include "sheet/sheet_address.h"

// What a worksheet can hold, the same in every spreadsheet application the program drives.
namespace sheet {

constexpr std::int16_t kMaxColumnWidth = 255;

inline bool InSheet(int row, int column) {
  return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn;
}

// Whether a text can stand in a cell of every application the program drives: well-formed, and at
// most 32,767 bytes long, which is at most as many characters as Excel holds.
bool FitsInCell(const std::string& text);

// Whether a text can name a sheet: well-formed, 1 to 31 characters, none of : \ / ? * [ ], and no
// apostrophe first or last. Whether another sheet has the name already is the workbook's matter.
bool FitsAsSheetName(const std::string& name);

}  // namespace sheet
