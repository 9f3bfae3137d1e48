#include "sheet/xlsx/workbook_data.h"

namespace sheet::xlsx {

CellData& SheetData::Cell(int row, int column) {
  const auto [at, made] = cells.try_emplace({row, column});
  if (made) {
    const auto col = columns.find(column);
    if (col != columns.end()) at->second.numberFormat = col->second.numberFormat;
  }
  return at->second;
}

const CellData* SheetData::FindCell(int row, int column) const {
  const auto at = cells.find({row, column});
  return at == cells.end() ? nullptr : &at->second;
}

Alignment SheetData::AlignmentAt(int row, int column) const {
  Alignment result;
  for (const auto& [area, alignment] : alignments) {
    if (!area.Contains(row, column)) continue;
    if (alignment.wrapText) result.wrapText = alignment.wrapText;
    if (alignment.orientation) result.orientation = alignment.orientation;
    if (alignment.addIndent) result.addIndent = alignment.addIndent;
    if (alignment.shrinkToFit) result.shrinkToFit = alignment.shrinkToFit;
  }
  return result;
}

}  // namespace sheet::xlsx
