#include "fake_excel_chart.h"

#include <oleauto.h>

#include <algorithm>

#include "fake_excel.h"
#include "sheet/excel/com_handles.h"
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

const VARIANT* Named(const std::map<DISPID, const VARIANT*>& named, const wchar_t* name) {
  const auto at = named.find(FakeObject::IdOf(name));
  return at == named.end() ? nullptr : at->second;
}

class FakeChart final : public FakeObject {
 public:
  FakeChart(FakeExcelRecord& record, std::size_t index)
      : FakeObject(record, {L"ChartWizard", L"ChartType"}), index_(index) {}

 protected:
  HRESULT Call(const std::wstring& member, const VARIANT* assigned,
               const std::vector<const VARIANT*>&, const std::map<DISPID, const VARIANT*>& named,
               VARIANT*) override {
    FakeExcelChart& chart = record_.sheets.charts[index_];
    if (member == L"ChartType") {
      if (!assigned || assigned->vt != VT_I4) return DISP_E_TYPEMISMATCH;
      if (assigned->lVal != kColumnClustered && assigned->lVal != kAreaStacked) {
        return DISP_E_EXCEPTION;
      }
      chart.chartType = assigned->lVal;
      return S_OK;
    }
    const auto source = PlaceOf(Named(named, L"Source"));
    if (!source || source->address.empty()) return DISP_E_TYPEMISMATCH;
    chart.source = source;
    chart.plotBy = Number(Named(named, L"PlotBy"));
    chart.categoryLabels = Number(Named(named, L"CategoryLabels"));
    chart.seriesLabels = Number(Named(named, L"SeriesLabels"));
    chart.hasLegend = Number(Named(named, L"HasLegend")) != 0;
    chart.title = Text(Named(named, L"Title"));
    chart.categoryTitle = Text(Named(named, L"CategoryTitle"));
    chart.valueTitle = Text(Named(named, L"ValueTitle"));
    return S_OK;
  }

 private:
  std::size_t index_;
};

class FakeChartObject final : public FakeObject {
 public:
  FakeChartObject(FakeExcelRecord& record, std::size_t index)
      : FakeObject(record, {L"Chart"}), index_(index) {}

 protected:
  HRESULT Call(const std::wstring&, const VARIANT*, const std::vector<const VARIANT*>&,
               const std::map<DISPID, const VARIANT*>&, VARIANT* result) override {
    return Return(new FakeChart(record_, index_), result);
  }

 private:
  std::size_t index_;
};

class FakeChartObjects final : public FakeObject {
 public:
  FakeChartObjects(FakeExcelRecord& record, int sheet)
      : FakeObject(record, {L"Add"}), sheet_(sheet) {}

 protected:
  // Add(Left, Top, Width, Height), in points.
  HRESULT Call(const std::wstring&, const VARIANT*, const std::vector<const VARIANT*>& arguments,
               const std::map<DISPID, const VARIANT*>&, VARIANT* result) override {
    if (arguments.size() != 4) return DISP_E_BADPARAMCOUNT;
    std::vector<double> numbers;
    for (const VARIANT* argument : arguments) {
      const auto number = Real(argument);
      if (!number) return DISP_E_TYPEMISMATCH;
      numbers.push_back(*number);
    }
    FakeExcelChart chart;
    chart.sheet = sheet_;
    chart.left = numbers[0];
    chart.top = numbers[1];
    chart.width = numbers[2];
    chart.height = numbers[3];
    record_.sheets.charts.push_back(chart);
    return Return(new FakeChartObject(record_, record_.sheets.charts.size() - 1), result);
  }

 private:
  int sheet_;
};

class FakeWorksheets final : public FakeObject {
 public:
  explicit FakeWorksheets(FakeExcelRecord& record) : FakeObject(record, {L"Add"}) {}

 protected:
  // Add(After:=sheet): a new sheet behind that one, which comes to the front.
  HRESULT Call(const std::wstring&, const VARIANT*, const std::vector<const VARIANT*>&,
               const std::map<DISPID, const VARIANT*>& named, VARIANT* result) override {
    auto& sheets = record_.sheets;
    const auto after = PlaceOf(Named(named, L"After"));
    const auto at = after && after->address.empty()
                        ? std::find(sheets.order.begin(), sheets.order.end(), after->sheet)
                        : sheets.order.end();
    if (at == sheets.order.end()) return DISP_E_TYPEMISMATCH;
    const int sheet = static_cast<int>(sheets.order.size()) + 1;
    sheets.order.insert(std::next(at), sheet);
    sheets.names[sheet] = "Sheet" + std::to_string(sheet);
    sheets.active = sheet;
    return Return(NewFakeWorksheet(record_, sheet), result);
  }
};

}  // namespace

FakeObject* NewFakeWorksheets(FakeExcelRecord& record) { return new FakeWorksheets(record); }

HRESULT CallChartSheetMember(FakeExcelRecord& record, int sheet, const std::wstring& member,
                             const VARIANT* assigned, VARIANT* result) {
  auto& sheets = record.sheets;
  if (member == L"Activate") {
    sheets.active = sheet;
    return S_OK;
  }
  if (member == L"ChartObjects")
    return FakeObject::Return(new FakeChartObjects(record, sheet), result);
  if (!assigned) return DISP_E_MEMBERNOTFOUND;
  // As Excel, no two sheets go by one name.
  const std::string name = Text(assigned);
  const bool taken = std::any_of(sheets.names.begin(), sheets.names.end(), [&](const auto& entry) {
    return entry.first != sheet && entry.second == name;
  });
  if (!sheet::FitsAsSheetName(name) || taken) return DISP_E_EXCEPTION;
  sheets.names[sheet] = name;
  return S_OK;
}
