#include "sheet/sheet_address.h"

#include <algorithm>

namespace sheet {

namespace {

struct Corner {
  int column = 0;  // 0 when the address names no column
  int row = 0;     // 0 when it names no row
};

std::optional<Corner> ParseCorner(std::string_view text) {
  Corner corner;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper < 'A' || upper > 'Z') break;
    corner.column = corner.column * 26 + (upper - 'A' + 1);
    if (corner.column > kMaxColumn) return std::nullopt;
  }
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    corner.row = corner.row * 10 + (text[i] - '0');
    if (corner.row > kMaxRow) return std::nullopt;
  }
  return corner;
}

std::string ColumnName(int column) {
  std::string name;
  for (; column > 0; column = (column - 1) / 26) {
    name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
  }
  return name;
}

// Each corner's column and row, with `fixed` before each.
std::string Address(const CellArea& area, const char* fixed) {
  const auto corner = [fixed](int row, int column) {
    return fixed + ColumnName(column) + fixed + std::to_string(row);
  };
  const std::string first = corner(area.firstRow, area.firstColumn);
  if (area.firstRow == area.lastRow && area.firstColumn == area.lastColumn) return first;
  return first + ":" + corner(area.lastRow, area.lastColumn);
}

}  // namespace

std::optional<CellArea> ParseAddress(std::string_view address) {
  const auto colon = address.find(':');
  const auto first = ParseCorner(address.substr(0, colon));
  const auto last =
      colon == std::string_view::npos ? first : ParseCorner(address.substr(colon + 1));
  if (!first || !last || first->column == 0 || last->column == 0) return std::nullopt;

  const bool wholeColumns = first->row == 0 && last->row == 0 && colon != std::string_view::npos;
  if (!wholeColumns && (first->row == 0 || last->row == 0)) return std::nullopt;
  CellArea area;
  area.firstColumn = std::min(first->column, last->column);
  area.lastColumn = std::max(first->column, last->column);
  area.firstRow = wholeColumns ? 1 : std::min(first->row, last->row);
  area.lastRow = wholeColumns ? kMaxRow : std::max(first->row, last->row);
  return area;
}

std::optional<std::vector<CellArea>> ParseAreas(std::string_view address) {
  std::vector<CellArea> areas;
  for (std::size_t start = 0;;) {
    const auto comma = address.find(',', start);
    const auto area = ParseAddress(address.substr(start, comma - start));
    if (!area) return std::nullopt;
    areas.push_back(*area);
    if (comma == std::string_view::npos) return areas;
    start = comma + 1;
  }
}

std::optional<CellArea> ParseColumns(std::string_view address) {
  const auto area = ParseAddress(address);
  if (!area || area->firstRow != 1 || area->lastRow != kMaxRow) return std::nullopt;
  return area;
}

std::string AddressOf(const CellArea& area) { return Address(area, ""); }

std::string FixedAddressOf(const CellArea& area) { return Address(area, "$"); }

std::string ColumnsAddress(int firstColumn, int lastColumn) {
  return ColumnName(firstColumn) + ":" + ColumnName(lastColumn);
}

}  // namespace sheet
