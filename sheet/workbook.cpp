#include "sheet/workbook.h"

#include <algorithm>

namespace sheet {

const Cell* Sheet::Find(int row, int column) const {
  const auto at = cells.find({row, column});
  return at == cells.end() ? nullptr : &at->second;
}

Alignment Sheet::AlignmentAt(int row, int column) const {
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

const std::string& Sheet::NumberFormatAt(int row, int column) const {
  static const std::string general;
  if (const Cell* cell = Find(row, column); cell && !cell->numberFormat.empty()) {
    return cell->numberFormat;
  }
  const auto at = columns.find(column);
  return at == columns.end() ? general : at->second.numberFormat;
}

}  // namespace sheet

namespace sheet {

bool SameSheetName(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string> TabNames(const Workbook& book) {
  std::vector<std::string> names;
  for (const auto& sheet : book.sheets) names.push_back(sheet.name);
  const auto taken = [&](const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& other) { return SameSheetName(other, name); });
  };
  int number = 0;
  for (auto& name : names) {
    ++number;
    if (!name.empty()) continue;
    for (int free = number;; ++free) {
      std::string candidate = "Sheet" + std::to_string(free);
      if (!taken(candidate)) {
        name = std::move(candidate);
        break;
      }
    }
  }
  return names;
}

}  // namespace sheet
