#pragma once

#include <map>
#include <utility>
#include <vector>

#include "sheet/cell_value.h"
#include "sheet/sheet_address.h"

namespace sheet::excel {

// Cells by (row, column).
using CellMap = std::map<std::pair<int, int>, CellValue>;

// Cuts the cells into few rectangles: each row into runs of adjacent columns, and a run that the
// row below continues over the same columns into one rectangle with it. Every cell lies in
// exactly one rectangle, and every rectangle is full.
std::vector<CellArea> CellBlocks(const CellMap& cells);

}  // namespace sheet::excel
