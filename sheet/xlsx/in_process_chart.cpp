#include <cmath>

#include "sheet/sheet_address.h"
#include "sheet/xlsx/in_process_objects.h"

namespace sheet::xlsx {

namespace {

class Chart final : public XlChart {
 public:
  Chart(SheetRef sheet, std::size_t index) : sheet_(std::move(sheet)), index_(index) {}

  bool ChartWizard(XlWorksheet& sheet, const std::string& address,
                   const ChartTexts& texts) override {
    const std::string operation = "Chart.ChartWizard(\"" + address + "\")";
    const SheetRef* source = SheetOf(sheet);
    if (!source || source->book != sheet_.book) {
      return sheet_.Refuse(operation, "the source is not a sheet of this workbook");
    }
    const auto areas = ParseAreas(address);
    if (!areas) return sheet_.Refuse(operation, "not an address of cells");
    std::string why;
    auto series = SeriesOfSource(source->Data().name, *areas, why);
    if (series.empty()) return sheet_.Refuse(operation, why);
    ChartData& chart = Data();
    chart.series = std::move(series);
    chart.texts = texts;
    chart.hasLegend = true;
    return true;
  }

  bool SetChartType(XlChartType type) override {
    switch (type) {
      case XlChartType::kColumnClustered:
      case XlChartType::kAreaStacked:
        Data().type = type;
        return true;
    }
    return sheet_.Refuse("Chart.ChartType " + std::to_string(static_cast<int>(type)),
                         "not a chart type this workbook draws");
  }

 private:
  ChartData& Data() const { return sheet_.Data().charts[index_]; }

  SheetRef sheet_;
  std::size_t index_;
};

}  // namespace

std::unique_ptr<XlChart> AddChartTo(const SheetRef& sheet, const ChartPlace& place) {
  const bool finite = std::isfinite(place.left) && std::isfinite(place.top) &&
                      std::isfinite(place.width) && std::isfinite(place.height);
  if (!finite || place.left < 0 || place.top < 0 || place.width <= 0 || place.height <= 0) {
    sheet.Refuse("ChartObjects.Add", "a chart needs a size and a place on the sheet");
    return nullptr;
  }
  auto& charts = sheet.Data().charts;
  charts.emplace_back().place = place;
  return std::make_unique<Chart>(sheet, charts.size() - 1);
}

}  // namespace sheet::xlsx
