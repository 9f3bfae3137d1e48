#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/cell.h"
#include "sheet/chart.h"
#include "sheet/page_setup.h"
#include "sheet/sheet_address.h"

// A workbook as the program means it to be: values only, which each spreadsheet application the
// program drives renders in its own way.
namespace sheet {

struct Column {
  std::optional<double> width;  // in characters of the standard font
  std::string numberFormat;     // as a cell's, for every cell of the column that has none
  friend bool operator==(const Column&, const Column&) = default;
};

// A list of choices, one of which the cells of the area take.
struct ListValidation {
  CellArea area;
  std::vector<std::string> choices;
  friend bool operator==(const ListValidation&, const ListValidation&) = default;
};

struct AlignedArea {
  CellArea area;
  Alignment alignment;
  friend bool operator==(const AlignedArea&, const AlignedArea&) = default;
};

struct Sheet {
  // The name on its tab; empty for the one the application gives a new sheet ("Sheet1").
  std::string name;
  std::map<std::pair<int, int>, Cell> cells;  // by (row, column), from 1
  std::map<int, Column> columns;              // by column, from 1
  std::vector<CellArea> merges;               // each joined into one cell showing its top-left
  std::vector<AlignedArea> alignments;        // a later one wins where they meet
  std::vector<ListValidation> validations;
  std::vector<Chart> charts;
  PageSetup page;
  FrozenPanes frozen;

  // Cells are mostly made in order: one after the last goes in without a search.
  Cell& At(int row, int column) {
    const std::pair<int, int> place{row, column};
    if (!cells.empty() && cells.rbegin()->first < place) {
      return cells.emplace_hint(cells.end(), place, Cell{})->second;
    }
    return cells[place];
  }
  const Cell* Find(int row, int column) const;
  // The alignment the areas give the cell.
  Alignment AlignmentAt(int row, int column) const;
  // The cell's own number format, else its column's; empty for General.
  const std::string& NumberFormatAt(int row, int column) const;
  friend bool operator==(const Sheet&, const Sheet&) = default;
};

struct Workbook {
  std::vector<Sheet> sheets;  // in the order of their tabs
  std::size_t active = 0;     // the sheet in front when the workbook is shown
  friend bool operator==(const Workbook&, const Workbook&) = default;
};

}  // namespace sheet

namespace sheet {

// Whether two sheet names are the same to a spreadsheet, which tells names apart without regard to
// the case of their letters.
bool SameSheetName(const std::string& a, const std::string& b);

// The name on each sheet's tab, a sheet without one named as a new sheet is, "Sheet2", by the
// first number that no sheet's name has taken.
std::vector<std::string> TabNames(const Workbook& book);

}  // namespace sheet
