#pragma once

#include <variant>
#include <vector>

#include "sheet/sheet_address.h"
#include "sheet/sheet_error.h"

namespace sheet {

// One series of a chart, as cells of the sheet it plots.
struct ChartSeries {
  CellArea name;  // the cell that names the series
  CellArea categories;
  CellArea values;
  friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

// The series that the areas plot when their first row names the series, their first column holds
// the categories and each further column is a series; or why they plot none: the areas do not
// form a rectangle once the rows and columns between them are left out, leave no column or row
// for the values, or would give a series values in separate blocks.
std::variant<std::vector<ChartSeries>, SheetError> SeriesOfSource(
    const std::vector<CellArea>& areas);

}  // namespace sheet
