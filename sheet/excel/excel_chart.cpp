#include "sheet/excel/excel_chart.h"

namespace sheet::excel {

namespace {

// XlRowCol: each column of the source is a series.
constexpr long kColumns = 2;

class Chart final : public XlChart {
 public:
  Chart(ChartCalls calls, ComPtr<IDispatch> chart)
      : calls_(std::move(calls)), chart_(std::move(chart)) {}

  // One call sets the data, the titles and the legend; the source is a range object, whose
  // address Excel reads the same in every language.
  bool ChartWizard(XlWorksheet& sheet, const std::string& address,
                   const ChartTexts& texts) override {
    IDispatch* data = SheetDispatch(sheet);
    if (!data) {
      calls_.conversation->log.Note("Excel: ChartWizard: the source is not a sheet of Excel");
      return false;
    }
    const auto source = calls_.change(data, L"Range").Argument(TextVariant(address)).GetObject();
    if (!source) return false;
    return calls_.change(chart_.get(), L"ChartWizard")
        .Named(L"Source", ObjectVariant(source.get()))
        .Named(L"PlotBy", LongVariant(kColumns))
        .Named(L"CategoryLabels", LongVariant(1))
        .Named(L"SeriesLabels", LongVariant(1))
        .Named(L"HasLegend", BoolVariant(true))
        .Named(L"Title", TextVariant(texts.title))
        .Named(L"CategoryTitle", TextVariant(texts.categoryTitle))
        .Named(L"ValueTitle", TextVariant(texts.valueTitle))
        .Get()
        .has_value();
  }

  bool SetChartType(XlChartType type) override {
    return calls_.change(chart_.get(), L"ChartType").Put(LongVariant(static_cast<long>(type)));
  }

 private:
  ChartCalls calls_;
  ComPtr<IDispatch> chart_;
};

}  // namespace

ComPtr<IDispatch> AddSheetAfter(const ChartCalls& calls, IDispatch* workbook, XlWorksheet& after) {
  IDispatch* behind = SheetDispatch(after);
  if (!behind) {
    calls.conversation->log.Note("Excel: Worksheets.Add: the sheet to follow is not one of Excel");
    return {};
  }
  const auto worksheets = calls.change(workbook, L"Worksheets").GetObject();
  if (!worksheets) return {};
  return calls.change(worksheets.get(), L"Add").Named(L"After", ObjectVariant(behind)).GetObject();
}

std::unique_ptr<XlChart> AddChart(const ChartCalls& calls, IDispatch* sheet,
                                  const ChartPlace& place) {
  const auto objects = calls.change(sheet, L"ChartObjects").GetObject();
  const auto object = objects ? calls.change(objects.get(), L"Add")
                                    .Argument(DoubleVariant(place.left))
                                    .Argument(DoubleVariant(place.top))
                                    .Argument(DoubleVariant(place.width))
                                    .Argument(DoubleVariant(place.height))
                                    .GetObject()
                              : ComPtr<IDispatch>();
  auto chart = object ? calls.change(object.get(), L"Chart").GetObject() : ComPtr<IDispatch>();
  return chart ? std::make_unique<Chart>(calls, std::move(chart)) : nullptr;
}

}  // namespace sheet::excel
