#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// A rectangle of cells, 1-based and inclusive.
struct CellArea {
  int firstRow = 1;
  int firstColumn = 1;
  int lastRow = 1;
  int lastColumn = 1;
  bool Contains(int row, int column) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
  bool Intersects(const CellArea& other) const {
    return firstRow <= other.lastRow && other.firstRow <= lastRow &&
           firstColumn <= other.lastColumn && other.firstColumn <= lastColumn;
  }
  friend bool operator==(const CellArea&, const CellArea&) = default;
};

// Reads "A1", "A1:I1" or, for whole columns, "C:C" and "A:J"; empty when it is none of these.
std::optional<CellArea> ParseAddress(std::string_view address);
// Reads areas joined by commas, each as ParseAddress reads it: "A5,D5,A7:A18,D7:D18".
std::optional<std::vector<CellArea>> ParseAreas(std::string_view address);
// Reads whole columns only: "C:C", "A:J".
std::optional<CellArea> ParseColumns(std::string_view address);

// The address of an area in A1 form: "D2", "A7:H366".
std::string AddressOf(const CellArea& area);
// The same with its rows and columns fixed, as a formula copied elsewhere keeps them: "$D$2",
// "$A$7:$H$366".
std::string FixedAddressOf(const CellArea& area);
// The address of whole columns: "C:I".
std::string ColumnsAddress(int firstColumn, int lastColumn);

}  // namespace sheet
