#pragma once

#include <string>
#include <vector>

#include "sheet/sheet_address.h"
#include "sheet/spreadsheet.h"

// A chart of the in-process workbook, as a file will hold it.
namespace sheet::xlsx {

// Cells of a sheet of the workbook, named as the file names them.
struct CellReference {
  std::string sheet;
  CellArea area;
  friend bool operator==(const CellReference&, const CellReference&) = default;
};

struct SeriesData {
  CellReference name;  // the cell that names the series
  CellReference categories;
  CellReference values;
  friend bool operator==(const SeriesData&, const SeriesData&) = default;
};

struct ChartData {
  ChartPlace place;
  XlChartType type = XlChartType::kColumnClustered;
  std::vector<SeriesData> series;
  ChartTexts texts;
  bool hasLegend = false;
};

// The series that the areas of `sheet` plot when their first row names the series, their first
// column holds the categories and each further column is a series. None, with the reason in
// `why`, where the areas do not form a rectangle once the rows and columns between them are left
// out, leave no column or row for the values, or would give a series values in separate blocks.
std::vector<SeriesData> SeriesOfSource(const std::string& sheet, const std::vector<CellArea>& areas,
                                       std::string& why);

}  // namespace sheet::xlsx
