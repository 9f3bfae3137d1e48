#include "fake_excel_chart.h"

#include <algorithm>

#include "fake_excel_objects.h"
#include "sheet/sheet_limits.h"

namespace {

constexpr long kColumnClustered = 51;
constexpr long kAreaStacked = 76;

std::optional<double> Real(const VARIANT* v) {
  VARIANT converted;
  VariantInit(&converted);
  if (!v || FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(v), 0, VT_R8))) {
    return std::nullopt;
  }
  return converted.dblVal;
}

const VARIANT* Named(const FakeCall& call, const wchar_t* name) {
  const auto at = call.named.find(name);
  return at == call.named.end() ? nullptr : at->second;
}

class FakeChart final : public FakeAutomationObject {
 public:
  FakeChart(FakeExcelState& state, std::string path, std::size_t index);

 private:
  // The record's chart; none once a test has started afresh.
  FakeExcelChart* Chart() {
    auto& charts = state_.record.workbook.charts;
    return index_ < charts.size() ? &charts[index_] : nullptr;
  }

  std::size_t index_;
};

FakeChart::FakeChart(FakeExcelState& state, std::string path, std::size_t index)
    : FakeAutomationObject(state, std::move(path)), index_(index) {
  AddMember(L"ChartWizard",
            [this](FakeCall& call) {
              FakeExcelChart* chart = Chart();
              if (!chart) return E_UNEXPECTED;
              const FakeAutomationObject* source = Own(Named(call, L"Source"));
              const auto place = source ? source->Place() : std::nullopt;
              if (!place || place->address.empty()) {
                return Raise(call, "Method 'ChartWizard' of object '_Chart' failed");
              }
              chart->source = place;
              chart->plotBy = ArgumentWhole(Named(call, L"PlotBy")).value_or(0);
              chart->categoryLabels = ArgumentWhole(Named(call, L"CategoryLabels")).value_or(0);
              chart->seriesLabels = ArgumentWhole(Named(call, L"SeriesLabels")).value_or(0);
              chart->hasLegend = ArgumentWhole(Named(call, L"HasLegend")).value_or(0) != 0;
              chart->title = ArgumentText(Named(call, L"Title"));
              chart->categoryTitle = ArgumentText(Named(call, L"CategoryTitle"));
              chart->valueTitle = ArgumentText(Named(call, L"ValueTitle"));
              return S_OK;
            },
            {L"Source", L"Gallery", L"Format", L"PlotBy", L"CategoryLabels", L"SeriesLabels",
             L"HasLegend", L"Title", L"CategoryTitle", L"ValueTitle", L"ExtraTitle"});
  AddMember(L"ChartType", [this](FakeCall& call) {
    FakeExcelChart* chart = Chart();
    if (!chart) return E_UNEXPECTED;
    if (!call.assigned || call.assigned->vt != VT_I4) return DISP_E_TYPEMISMATCH;
    if (call.assigned->lVal != kColumnClustered && call.assigned->lVal != kAreaStacked) {
      return Raise(call, "Unable to set the ChartType property of the Chart class");
    }
    chart->chartType = call.assigned->lVal;
    return S_OK;
  });
}

class FakeChartObject final : public FakeAutomationObject {
 public:
  FakeChartObject(FakeExcelState& state, std::string path, std::size_t index)
      : FakeAutomationObject(state, path) {
    AddMember(L"Chart", [this, path, index](FakeCall& call) {
      return Return(call, new FakeChart(state_, path + ".Chart", index));
    });
  }
};

class FakeChartObjects final : public FakeAutomationObject {
 public:
  FakeChartObjects(FakeExcelState& state, std::string path, int sheet)
      : FakeAutomationObject(state, path) {
    // Add(Left, Top, Width, Height), in points.
    AddMember(L"Add", [this, path, sheet](FakeCall& call) {
      if (call.arguments.size() != 4) return DISP_E_BADPARAMCOUNT;
      double numbers[4] = {};
      for (std::size_t i = 0; i < 4; ++i) {
        const auto number = Real(call.arguments[i]);
        if (!number) return DISP_E_TYPEMISMATCH;
        numbers[i] = *number;
      }
      auto& charts = state_.record.workbook.charts;
      FakeExcelChart chart;
      chart.sheet = sheet;
      chart.left = numbers[0];
      chart.top = numbers[1];
      chart.width = numbers[2];
      chart.height = numbers[3];
      charts.push_back(chart);
      return Return(call,
                    new FakeChartObject(state_, path + "(" + std::to_string(charts.size()) + ")",
                                        charts.size() - 1));
    });
  }
};

}  // namespace

FakeExcelWorkbook NewWorkbook(long count) {
  FakeExcelWorkbook book;
  for (int sheet = 1; sheet <= count; ++sheet) {
    book.order.push_back(sheet);
    book.sheets[sheet].name = "Sheet" + std::to_string(sheet);
  }
  book.active = 1;
  return book;
}

FakeWorksheets::FakeWorksheets(FakeExcelState& state) : FakeAutomationObject(state, "Worksheets") {
  // Add(After:=sheet): a new sheet behind that one, which comes to the front.
  AddMember(L"Add",
            [this](FakeCall& call) {
              auto& sheets = state_.record.workbook;
              const FakeAutomationObject* after = Own(Named(call, L"After"));
              const auto place = after ? after->Place() : std::nullopt;
              const auto at =
                  place && place->address.empty()
                      ? std::find(sheets.order.begin(), sheets.order.end(), place->sheet)
                      : sheets.order.end();
              if (at == sheets.order.end())
                return Raise(call, "Method 'Add' of object 'Sheets' failed");
              const int sheet = static_cast<int>(sheets.order.size()) + 1;
              sheets.order.insert(std::next(at), sheet);
              sheets.sheets[sheet].name = "Sheet" + std::to_string(sheet);
              sheets.active = sheet;
              return Return(call, new FakeWorksheet(state_, sheet));
            },
            {L"Before", L"After", L"Count", L"Type"});
}

void AddChartSheetMembers(FakeAutomationObject& worksheet, int sheet) {
  FakeExcelState& state = worksheet.State();
  // As in Excel, no two sheets go by one name, whatever the case of its letters.
  worksheet.AddMember(L"Name", [&state, sheet](FakeCall& call) {
    auto& sheets = state.record.workbook.sheets;
    if (!call.assigned) return FakeAutomationObject::ReturnText(call, sheets[sheet].name);
    if (call.assigned->vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    const std::string name = ArgumentText(call.assigned);
    const bool taken = std::any_of(sheets.begin(), sheets.end(), [&](const auto& entry) {
      return entry.first != sheet && _stricmp(entry.second.name.c_str(), name.c_str()) == 0;
    });
    if (!sheet::FitsAsSheetName(name) || taken) {
      return FakeAutomationObject::Raise(call, "You typed an invalid name for a sheet or chart.");
    }
    sheets[sheet].name = name;
    return S_OK;
  });
  worksheet.AddMember(L"Activate", [&state, sheet](FakeCall&) {
    state.record.workbook.active = sheet;
    return S_OK;
  });
  worksheet.AddMember(L"ChartObjects", [&worksheet, &state, sheet](FakeCall& call) {
    return FakeAutomationObject::Return(
        call, new FakeChartObjects(state, worksheet.Path() + ".ChartObjects", sheet));
  });
}
