#include "sheet/xlsx/category_labels.h"

#include <string>

namespace sheet::xlsx {

namespace {

// The value axis and the legend beside the plot take about this share of the chart's width.
constexpr double kPlotShare = 0.7;
// Room a label needs, in points: each digit at the charts' 10-point type, and a gap.
constexpr double kDigitWidth = 6;
constexpr double kGap = 10;

}  // namespace

bool CategoryLabelsFitSideBySide(int categories, double chartWidth) {
  if (categories <= 1) return true;
  const double labelWidth =
      static_cast<double>(std::to_string(categories).size()) * kDigitWidth + kGap;
  return categories * labelWidth <= chartWidth * kPlotShare;
}

}  // namespace sheet::xlsx
