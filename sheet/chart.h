#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sheet/sheet_address.h"

// A chart of a workbook, plotting cells of one of its sheets.
namespace sheet {

// By Excel's numbers, which are the same in every language.
enum class ChartType : std::int32_t {
  kColumnClustered = 51,
  kAreaStacked = 76,
};

// The texts a chart shows around its plot.
struct ChartTexts {
  std::string title;
  std::string categoryTitle;
  std::string valueTitle;
  friend bool operator==(const ChartTexts&, const ChartTexts&) = default;
};

// Where a chart stands on its sheet, in points from the sheet's top-left corner.
struct ChartPlace {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const ChartPlace&, const ChartPlace&) = default;
};

struct Chart {
  ChartPlace place;
  ChartType type = ChartType::kColumnClustered;
  // The cells plotted, of the workbook's sheet numbered `sourceSheet` from 0: areas that together
  // form a rectangle once the rows and columns between them are left out; its first row names the
  // series, its first column holds the categories and each further column is a series.
  std::size_t sourceSheet = 0;
  std::vector<CellArea> source;
  ChartTexts texts;
  bool hasLegend = true;
  friend bool operator==(const Chart&, const Chart&) = default;
};

}  // namespace sheet
