#include "sheet/excel/cell_blocks.h"

namespace sheet::excel {

namespace {

struct Run {
  int firstColumn;
  int lastColumn;
};

}  // namespace

std::vector<CellArea> CellBlocks(const CellMap& cells) {
  std::map<int, std::vector<Run>> rows;
  for (const auto& [place, value] : cells) {
    auto& runs = rows[place.first];
    if (!runs.empty() && runs.back().lastColumn + 1 == place.second) {
      runs.back().lastColumn = place.second;
    } else {
      runs.push_back({place.second, place.second});
    }
  }

  std::vector<CellArea> blocks;
  // The blocks that end in the previous row, by the columns of their run.
  std::map<std::pair<int, int>, std::size_t> open;
  int previousRow = 0;
  for (const auto& [row, runs] : rows) {
    std::map<std::pair<int, int>, std::size_t> ending;
    for (const auto& run : runs) {
      const std::pair columns{run.firstColumn, run.lastColumn};
      const auto above = open.find(columns);
      if (row == previousRow + 1 && above != open.end()) {
        blocks[above->second].lastRow = row;
        ending[columns] = above->second;
      } else {
        ending[columns] = blocks.size();
        blocks.push_back({row, run.firstColumn, row, run.lastColumn});
      }
    }
    open = std::move(ending);
    previousRow = row;
  }
  return blocks;
}

}  // namespace sheet::excel
