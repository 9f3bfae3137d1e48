#pragma once

#include <map>
#include <utility>
#include <vector>

#include "cell_value.h"
#include "sheet_address.h"

namespace sheet {

// Cells by (row, column).
using CellMap = std::map<std::pair<int, int>, CellValue>;

// Cuts the cells into as few rectangles as the rows allow: each row into runs of adjacent
// columns, and rows below one another with the same runs into one rectangle. Every cell lies in
// exactly one rectangle, and every rectangle is full.
std::vector<CellArea> CellBlocks(const CellMap& cells);

// The address of an area in A1 form: "D2", "A7:H366".
std::string AddressOf(const CellArea& area);
// The address of whole columns: "C:I".
std::string ColumnsAddress(int firstColumn, int lastColumn);

}  // namespace sheet
