#include "sheet/xlsx/xlsx_chart_writer.h"

#include <cmath>

#include "sheet/xlsx/category_labels.h"

namespace sheet::xlsx {

namespace {

// libxlsxwriter sizes a chart by scaling its default of 480 by 288 pixels, 96 to the inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultWidthInPixels = 480;
constexpr double kDefaultHeightInPixels = 288;

std::uint8_t ChartTypeOf(XlChartType type) {
  return type == XlChartType::kAreaStacked ? LXW_CHART_AREA_STACKED : LXW_CHART_COLUMN;
}

lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
lxw_col_t Column(int column) { return static_cast<lxw_col_t>(column - 1); }

class ChartWriter {
 public:
  ChartWriter(const SheetData& sheet, std::size_t number, ReasonLog& log)
      : sheet_(sheet), number_(number), log_(log) {}

  void Write(lxw_workbook* workbook, lxw_worksheet* worksheet, const ChartData& data) {
    if (data.series.empty()) return Note("it plots nothing");
    lxw_chart* chart = workbook_add_chart(workbook, ChartTypeOf(data.type));
    if (!chart) return Note("libxlsxwriter could not make it");
    for (const auto& series : data.series) {
      lxw_chart_series* added = chart_add_series(chart, nullptr, nullptr);
      if (!added) return Note("libxlsxwriter could not add a series");
      const CellArea& c = series.categories.area;
      chart_series_set_categories(added, series.categories.sheet.c_str(), Row(c.firstRow),
                                  Column(c.firstColumn), Row(c.lastRow), Column(c.lastColumn));
      const CellArea& v = series.values.area;
      chart_series_set_values(added, series.values.sheet.c_str(), Row(v.firstRow),
                              Column(v.firstColumn), Row(v.lastRow), Column(v.lastColumn));
      chart_series_set_name_range(added, series.name.sheet.c_str(), Row(series.name.area.firstRow),
                                  Column(series.name.area.firstColumn));
      // The file goes without a copy of the plotted numbers: spreadsheets draw the chart from the
      // cells it refers to, and the copy would cost as much time again as the sheet's own cells.
      added->categories->ignore_cache = true;
      added->values->ignore_cache = true;
    }
    if (Literal(data.texts.title, "title")) chart_title_set_name(chart, data.texts.title.c_str());
    if (Literal(data.texts.categoryTitle, "category axis title")) {
      chart_axis_set_name(chart->x_axis, data.texts.categoryTitle.c_str());
    }
    if (Literal(data.texts.valueTitle, "value axis title")) {
      chart_axis_set_name(chart->y_axis, data.texts.valueTitle.c_str());
    }
    if (!data.hasLegend) chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    const CellArea& categories = data.series.front().categories.area;
    if (!CategoryLabelsFitSideBySide(categories.lastRow - categories.firstRow + 1,
                                     data.place.width)) {
      lxw_chart_font upright{};
      upright.rotation = -90;
      chart_axis_set_num_font(chart->x_axis, &upright);
    }

    lxw_chart_options options{};
    options.x_offset = static_cast<std::int32_t>(std::lround(data.place.left * kPixelsPerPoint));
    options.y_offset = static_cast<std::int32_t>(std::lround(data.place.top * kPixelsPerPoint));
    options.x_scale = data.place.width * kPixelsPerPoint / kDefaultWidthInPixels;
    options.y_scale = data.place.height * kPixelsPerPoint / kDefaultHeightInPixels;
    const lxw_error error = worksheet_insert_chart_opt(worksheet, 0, 0, chart, &options);
    if (error != LXW_NO_ERROR) Note(lxw_strerror(error));
  }

 private:
  void Note(const std::string& why) {
    log_.Note("Writing chart " + std::to_string(number_) + " of sheet " + sheet_.name +
              ": left out, " + why);
  }

  // libxlsxwriter reads a text that starts with "=" as a reference to a cell; such a text is left
  // out rather than shown as something else.
  bool Literal(const std::string& text, const char* what) {
    if (text.empty()) return false;
    if (text.front() != '=') return true;
    log_.Note("Writing chart " + std::to_string(number_) + " of sheet " + sheet_.name + ": its " +
              what + " \"" + text + "\" is left out, as it would read as a reference");
    return false;
  }

  const SheetData& sheet_;
  std::size_t number_;
  ReasonLog& log_;
};

}  // namespace

void WriteCharts(lxw_workbook* workbook, lxw_worksheet* worksheet, const SheetData& sheet,
                 ReasonLog& log) {
  // The file places a chart by the cells under it, and an application whose standard columns are
  // wider than Excel's stretches it; a sheet of charts alone is printed on one page all the same.
  if (!sheet.charts.empty() && sheet.cells.empty()) worksheet_fit_to_pages(worksheet, 1, 1);
  for (std::size_t i = 0; i < sheet.charts.size(); ++i) {
    ChartWriter(sheet, i + 1, log).Write(workbook, worksheet, sheet.charts[i]);
  }
}

}  // namespace sheet::xlsx
