#include "sheet/excel/cell_blocks.h"

#include <gtest/gtest.h>

namespace sheet::excel {
namespace {

CellMap Cells(std::initializer_list<std::pair<int, int>> places) {
  CellMap cells;
  for (const auto& place : places) cells[place] = 1.0;
  return cells;
}

TEST(CellBlocks, ScheduleRowsBecomeFewRectangles) {
  CellMap cells = Cells({{1, 1}, {2, 1}, {3, 1}, {3, 7}, {3, 8}});
  for (int column = 3; column <= 8; ++column) cells[{2, column}] = 1.0;
  for (int row = 5; row <= 366; ++row) {
    for (int column = 1; column <= 8; ++column) cells[{row, column}] = 1.0;
  }
  cells[{367, 1}] = 1.0;
  cells[{368, 1}] = 1.0;
  std::vector<std::string> addresses;
  for (const auto& block : CellBlocks(cells)) addresses.push_back(AddressOf(block));
  EXPECT_EQ(addresses,
            (std::vector<std::string>{"A1:A3", "C2:H2", "G3:H3", "A5:H366", "A367:A368"}));
}

TEST(CellBlocks, EveryCellLiesInExactlyOneFullBlock) {
  const CellMap cells = Cells({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 2}, {5, 1}, {5, 30}, {6, 30}});
  std::size_t covered = 0;
  for (const auto& block : CellBlocks(cells)) {
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
      for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        EXPECT_TRUE(cells.count({row, column})) << AddressOf(block);
        ++covered;
      }
    }
  }
  EXPECT_EQ(covered, cells.size());
  EXPECT_TRUE(CellBlocks({}).empty());
}

}  // namespace
}  // namespace sheet::excel
