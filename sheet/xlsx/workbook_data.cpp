#include "sheet/xlsx/workbook_data.h"

#include <algorithm>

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

namespace {

// Spreadsheets tell sheet names apart without regard to the case of their letters.
bool SameName(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const SheetData* WorkbookData::FindSheet(const std::string& name) const {
  const auto at = std::find_if(sheets.begin(), sheets.end(),
                               [&](const SheetData& sheet) { return SameName(sheet.name, name); });
  return at == sheets.end() ? nullptr : &*at;
}

void WorkbookData::RenameSheet(SheetData& sheet, const std::string& name) {
  for (auto& holder : sheets) {
    for (auto& chart : holder.charts) {
      for (auto& series : chart.series) {
        for (auto* reference : {&series.name, &series.categories, &series.values}) {
          if (reference->sheet == sheet.name) reference->sheet = name;
        }
      }
    }
  }
  sheet.name = name;
}

std::string WorkbookData::FreeSheetName() const {
  for (std::size_t number = sheets.size() + 1;; ++number) {
    std::string name = "Sheet" + std::to_string(number);
    if (!FindSheet(name)) return name;
  }
}

}  // namespace sheet::xlsx
