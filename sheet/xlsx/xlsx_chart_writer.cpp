#include "sheet/xlsx/xlsx_chart_writer.h"

#include <cmath>

#include "sheet/chart_series.h"
#include "sheet/xlsx/category_labels.h"

namespace sheet::xlsx {

namespace {

// libxlsxwriter sizes a chart by scaling its default of 480 by 288 pixels, 96 to the inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultWidthInPixels = 480;
constexpr double kDefaultHeightInPixels = 288;

std::uint8_t ChartTypeOf(ChartType type) {
  return type == ChartType::kAreaStacked ? LXW_CHART_AREA_STACKED : LXW_CHART_COLUMN;
}

lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
lxw_col_t Column(int column) { return static_cast<lxw_col_t>(column - 1); }

class ChartWriter {
 public:
  ChartWriter(const std::string& sheet, std::size_t number, ReasonLog& log)
      : sheet_(sheet), number_(number), log_(log) {}

  void Write(lxw_workbook* workbook, lxw_worksheet* worksheet, const Chart& data,
             const std::vector<std::string>& names) {
    const auto plotted = SeriesOfSource(data.source);
    const auto* series = std::get_if<std::vector<ChartSeries>>(&plotted);
    if (!series || data.sourceSheet >= names.size()) return Note("it plots nothing");
    const char* source = names[data.sourceSheet].c_str();
    lxw_chart* chart = workbook_add_chart(workbook, ChartTypeOf(data.type));
    if (!chart) return Note("libxlsxwriter could not make it");
    for (const auto& one : *series) {
      lxw_chart_series* added = chart_add_series(chart, nullptr, nullptr);
      if (!added) return Note("libxlsxwriter could not add a series");
      const CellArea& c = one.categories;
      chart_series_set_categories(added, source, Row(c.firstRow), Column(c.firstColumn),
                                  Row(c.lastRow), Column(c.lastColumn));
      const CellArea& v = one.values;
      chart_series_set_values(added, source, Row(v.firstRow), Column(v.firstColumn), Row(v.lastRow),
                              Column(v.lastColumn));
      chart_series_set_name_range(added, source, Row(one.name.firstRow),
                                  Column(one.name.firstColumn));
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
    const CellArea& categories = series->front().categories;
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
    log_.Note("Writing chart " + std::to_string(number_) + " of sheet " + sheet_ + ": left out, " +
              why);
  }

  // libxlsxwriter reads a text that starts with "=" as a reference to a cell; such a text is left
  // out rather than shown as something else.
  bool Literal(const std::string& text, const char* what) {
    if (text.empty()) return false;
    if (text.front() != '=') return true;
    log_.Note("Writing chart " + std::to_string(number_) + " of sheet " + sheet_ + ": its " + what +
              " \"" + text + "\" is left out, as it would read as a reference");
    return false;
  }

  const std::string& sheet_;
  std::size_t number_;
  ReasonLog& log_;
};

}  // namespace

void WriteCharts(lxw_workbook* workbook, lxw_worksheet* worksheet, const Sheet& sheet,
                 const std::string& name, const std::vector<std::string>& names, ReasonLog& log) {
  // The file places a chart by the cells under it, and an application whose standard columns are
  // wider than Excel's stretches it; a sheet of charts alone is printed on one page all the same.
  if (!sheet.charts.empty() && sheet.cells.empty()) worksheet_fit_to_pages(worksheet, 1, 1);
  for (std::size_t i = 0; i < sheet.charts.size(); ++i) {
    ChartWriter(name, i + 1, log).Write(workbook, worksheet, sheet.charts[i], names);
  }
}

}  // namespace sheet::xlsx
