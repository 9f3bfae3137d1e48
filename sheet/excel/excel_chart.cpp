#include "sheet/excel/excel_chart.h"

#include "sheet/excel/sheet_changes.h"

namespace sheet::excel {

namespace {

// XlRowCol: each column of the source is a series.
constexpr long kColumns = 2;

std::string SourceAddress(const Chart& chart) {
  std::string address;
  for (const auto& area : chart.source) {
    address += (address.empty() ? "" : ",") + RangeAddress(area);
  }
  return address;
}

}  // namespace

void SendChart(Conversation& conversation, IDispatch* sheet, IDispatch* sourceSheet,
               const Chart& chart) {
  const auto objects = DispatchCall(conversation, sheet, L"ChartObjects").GetObject();
  const auto object = objects ? DispatchCall(conversation, objects.get(), L"Add")
                                    .Argument(DoubleVariant(chart.place.left))
                                    .Argument(DoubleVariant(chart.place.top))
                                    .Argument(DoubleVariant(chart.place.width))
                                    .Argument(DoubleVariant(chart.place.height))
                                    .GetObject()
                              : ComPtr<IDispatch>();
  const auto made =
      object ? DispatchCall(conversation, object.get(), L"Chart").GetObject() : ComPtr<IDispatch>();
  if (!made) return;
  const auto source = DispatchCall(conversation, sourceSheet, L"Range")
                          .Argument(TextVariant(SourceAddress(chart)))
                          .GetObject();
  if (source) {
    DispatchCall(conversation, made.get(), L"ChartWizard")
        .Named(L"Source", ObjectVariant(source.get()))
        .Named(L"PlotBy", LongVariant(kColumns))
        .Named(L"CategoryLabels", LongVariant(1))
        .Named(L"SeriesLabels", LongVariant(1))
        .Named(L"HasLegend", BoolVariant(chart.hasLegend))
        .Named(L"Title", TextVariant(chart.texts.title))
        .Named(L"CategoryTitle", TextVariant(chart.texts.categoryTitle))
        .Named(L"ValueTitle", TextVariant(chart.texts.valueTitle))
        .Get();
  }
  DispatchCall(conversation, made.get(), L"ChartType")
      .Put(LongVariant(static_cast<long>(chart.type)));
}

}  // namespace sheet::excel
