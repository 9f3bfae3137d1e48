#include "sheet/excel/cell_blocks.h"

namespace sheet::excel {

namespace {

struct Run {
  int firstColumn;
  int lastColumn;
  friend bool operator==(const Run&, const Run&) = default;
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
  std::vector<std::size_t> open;  // the blocks that the previous row may extend, by run
  int previousRow = 0;
  const std::vector<Run>* previousRuns = nullptr;
  for (const auto& [row, runs] : rows) {
    const bool extends = previousRuns && row == previousRow + 1 && runs == *previousRuns;
    if (extends) {
      for (const auto index : open) blocks[index].lastRow = row;
    } else {
      open.clear();
      for (const auto& run : runs) {
        open.push_back(blocks.size());
        blocks.push_back({row, run.firstColumn, row, run.lastColumn});
      }
    }
    previousRow = row;
    previousRuns = &runs;
  }
  return blocks;
}

}  // namespace sheet::excel
