#include "fake_excel.h"

#include <oleauto.h>

#include <algorithm>
#include <functional>

#include "fake_excel_chart.h"
#include "sheet/excel/com_handles.h"
#include "sheet/typed_value.h"

namespace {

const CLSID kFakeExcelClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x33}};
class FakeFont final : public FakeObject {
 public:
  FakeFont(FakeExcelRecord& record, std::string key)
      : FakeObject(record, {L"Name", L"FontStyle", L"Size"}), key_(std::move(key)) {}

 protected:
  HRESULT Call(const std::wstring& member, const VARIANT* assigned,
               const std::vector<const VARIANT*>&, const std::map<DISPID, const VARIANT*>&,
               VARIANT*) override {
    if (!assigned) return DISP_E_MEMBERNOTFOUND;
    auto& font = record_.fonts[key_];
    if (member == L"Name") font.name = Text(assigned);
    if (member == L"FontStyle") font.style = Text(assigned);
    if (member == L"Size") {
      if (assigned->vt != VT_I2) return DISP_E_TYPEMISMATCH;
      font.size = assigned->iVal;
    }
    return S_OK;
  }

 private:
  std::string key_;
};

class FakeCharacters final : public FakeObject {
 public:
  FakeCharacters(FakeExcelRecord& record, std::string key)
      : FakeObject(record, {L"Font"}), key_(std::move(key)) {}

 protected:
  HRESULT Call(const std::wstring&, const VARIANT*, const std::vector<const VARIANT*>&,
               const std::map<DISPID, const VARIANT*>&, VARIANT* result) override {
    return Return(new FakeFont(record_, key_), result);
  }

 private:
  std::string key_;
};

class FakeRange final : public FakeObject {
 public:
  FakeRange(FakeExcelRecord& record, int sheet, std::string address, sheet::CellArea area)
      : FakeObject(record, {L"Value", L"WrapText", L"Orientation", L"AddIndent", L"ShrinkToFit",
                            L"MergeCells", L"Characters", L"ColumnWidth", L"NumberFormatLocal"}),
        sheet_(sheet),
        address_(std::move(address)),
        area_(area) {}

  std::optional<FakePlace> Place() const override { return FakePlace{sheet_, address_}; }

 protected:
  HRESULT Call(const std::wstring& member, const VARIANT* assigned,
               const std::vector<const VARIANT*>&, const std::map<DISPID, const VARIANT*>& named,
               VARIANT* result) override {
    if (member == L"Value") return assigned ? PutValue(*assigned) : GetValue(result);
    if (member == L"Characters") {
      const auto start = named.find(IdOf(L"Start"));
      const auto length = named.find(IdOf(L"Length"));
      if (start == named.end() || length == named.end()) return DISP_E_PARAMNOTOPTIONAL;
      const std::string key = address_ + ":" + std::to_string(Number(start->second)) + "," +
                              std::to_string(Number(length->second));
      return Return(new FakeCharacters(record_, key), result);
    }
    if (!assigned) return DISP_E_MEMBERNOTFOUND;
    if (member == L"ColumnWidth") {
      if (assigned->vt != VT_I2) return DISP_E_TYPEMISMATCH;
      ForEachColumn([&](int column) { record_.columnWidths[column] = assigned->iVal; });
      return S_OK;
    }
    if (member == L"NumberFormatLocal") {
      ForEachColumn([&](int column) { record_.columnFormats[column] = Text(assigned); });
      return S_OK;
    }
    if (member == L"Orientation" && assigned->vt != VT_I2) return DISP_E_TYPEMISMATCH;
    const long value = assigned->vt == VT_BOOL ? (assigned->boolVal ? 1 : 0) : Number(assigned);
    record_.rangeFlags[address_][member] = value;
    if (member == L"MergeCells" && value) record_.merges.push_back(area_);
    return S_OK;
  }

 private:
  void ForEachColumn(const std::function<void(int)>& visit) const {
    for (int column = area_.firstColumn; column <= area_.lastColumn; ++column) visit(column);
  }

  // A text is taken as a person typing it would be, as the spreadsheet does.
  void Store(int row, int column, const VARIANT& value) {
    auto& cell = record_.cells[{row, column}];
    switch (value.vt) {
      case VT_R8:
        cell = value.dblVal;
        break;
      case VT_DATE: {
        SYSTEMTIME time{};
        VariantTimeToSystemTime(value.date, &time);
        cell = sheet::Date{time.wYear, time.wMonth, time.wDay};
        break;
      }
      case VT_BSTR:
        cell = sheet::ReadTyped(Text(&value), {}).value;
        break;
      default:
        cell = sheet::CellValue{};
    }
    if (std::holds_alternative<std::monostate>(cell)) record_.cells.erase({row, column});
  }

  HRESULT PutValue(const VARIANT& value) {
    if (!(value.vt & VT_ARRAY)) {
      for (int row = area_.firstRow; row <= area_.lastRow; ++row)
        ForEachColumn([&](int column) { Store(row, column, value); });
      return S_OK;
    }
    SAFEARRAY* array = value.parray;
    LONG rowsLow = 0, rowsHigh = 0, columnsLow = 0, columnsHigh = 0;
    if (SafeArrayGetDim(array) != 2 || FAILED(SafeArrayGetLBound(array, 1, &rowsLow)) ||
        FAILED(SafeArrayGetUBound(array, 1, &rowsHigh)) ||
        FAILED(SafeArrayGetLBound(array, 2, &columnsLow)) ||
        FAILED(SafeArrayGetUBound(array, 2, &columnsHigh))) {
      return DISP_E_TYPEMISMATCH;
    }
    if (rowsHigh - rowsLow != area_.lastRow - area_.firstRow ||
        columnsHigh - columnsLow != area_.lastColumn - area_.firstColumn) {
      return DISP_E_BADINDEX;
    }
    for (LONG r = rowsLow; r <= rowsHigh; ++r) {
      for (LONG c = columnsLow; c <= columnsHigh; ++c) {
        LONG index[2] = {r, c};
        VARIANT element;
        VariantInit(&element);
        if (FAILED(SafeArrayGetElement(array, index, &element))) return DISP_E_BADINDEX;
        Store(area_.firstRow + static_cast<int>(r - rowsLow),
              area_.firstColumn + static_cast<int>(c - columnsLow), element);
        VariantClear(&element);
      }
    }
    return S_OK;
  }

  // As Excel does, a number in a currency format comes back as a currency.
  HRESULT GetValue(VARIANT* result) {
    if (!result) return DISP_E_PARAMNOTOPTIONAL;
    const auto at = record_.cells.find({area_.firstRow, area_.firstColumn});
    if (at == record_.cells.end()) return S_OK;
    if (const auto* number = std::get_if<double>(&at->second)) {
      const auto format = record_.columnFormats.find(area_.firstColumn);
      if (format != record_.columnFormats.end() && format->second.find("￥") != std::string::npos) {
        result->vt = VT_CY;
        return VarCyFromR8(*number, &result->cyVal);
      }
      result->vt = VT_R8;
      result->dblVal = *number;
    } else if (const auto* text = std::get_if<std::string>(&at->second)) {
      sheet::excel::Variant owned = sheet::excel::TextVariant(*text);
      *result = *owned;
      VariantInit(owned.get());
    } else if (const auto* date = std::get_if<sheet::Date>(&at->second)) {
      result->vt = VT_DATE;
      result->date = sheet::SerialDay(*date);
    }
    return S_OK;
  }

  int sheet_;
  std::string address_;
  sheet::CellArea area_;
};

class FakeWorksheet final : public FakeObject {
 public:
  FakeWorksheet(FakeExcelRecord& record, int sheet)
      : FakeObject(record, {L"Range", L"Columns", L"Name", L"Activate", L"ChartObjects"}),
        sheet_(sheet) {}

  std::optional<FakePlace> Place() const override { return FakePlace{sheet_, {}}; }

 protected:
  HRESULT Call(const std::wstring& member, const VARIANT* assigned,
               const std::vector<const VARIANT*>& arguments,
               const std::map<DISPID, const VARIANT*>&, VARIANT* result) override {
    if (member != L"Range" && member != L"Columns") {
      return CallChartSheetMember(record_, sheet_, member, assigned, result);
    }
    if (arguments.size() != 1) return DISP_E_BADPARAMCOUNT;
    const std::string address = Text(arguments[0]);
    // Areas joined by commas, as a chart's source has them, are known by the first for the cells.
    std::optional<sheet::CellArea> area;
    if (member == L"Columns") {
      area = sheet::ParseColumns(address);
    } else if (const auto areas = sheet::ParseAreas(address)) {
      area = areas->front();
    }
    if (!area) return DISP_E_EXCEPTION;
    return Return(new FakeRange(record_, sheet_, address, *area), result);
  }

 private:
  int sheet_;
};

class FakeWorkbook final : public FakeObject {
 public:
  explicit FakeWorkbook(FakeExcelRecord& record) : FakeObject(record, {L"Worksheets"}) {}

 protected:
  // Without an argument, the collection of worksheets.
  HRESULT Call(const std::wstring&, const VARIANT*, const std::vector<const VARIANT*>& arguments,
               const std::map<DISPID, const VARIANT*>&, VARIANT* result) override {
    if (arguments.empty()) return Return(NewFakeWorksheets(record_), result);
    const auto& order = record_.sheets.order;
    if (arguments.size() != 1 || arguments[0]->vt != VT_I2 || arguments[0]->iVal < 1 ||
        static_cast<std::size_t>(arguments[0]->iVal) > order.size()) {
      return DISP_E_BADINDEX;
    }
    return Return(new FakeWorksheet(record_, order[arguments[0]->iVal - 1]), result);
  }
};

class FakeWorkbooks final : public FakeObject {
 public:
  explicit FakeWorkbooks(FakeExcelRecord& record) : FakeObject(record, {L"Add"}) {}

 protected:
  HRESULT Call(const std::wstring&, const VARIANT*, const std::vector<const VARIANT*>&,
               const std::map<DISPID, const VARIANT*>&, VARIANT* result) override {
    return Return(new FakeWorkbook(record_), result);
  }
};

class FakeApplication final : public FakeObject {
 public:
  explicit FakeApplication(FakeExcelRecord& record)
      : FakeObject(record, {L"Visible", L"Workbooks"}) {}

 protected:
  HRESULT Call(const std::wstring& member, const VARIANT* assigned,
               const std::vector<const VARIANT*>&, const std::map<DISPID, const VARIANT*>&,
               VARIANT* result) override {
    if (member == L"Visible") {
      if (!assigned || assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
      record_.visibility.push_back(assigned->boolVal != VARIANT_FALSE);
      return S_OK;
    }
    return Return(new FakeWorkbooks(record_), result);
  }
};

class FakeFactory final : public Counted<IClassFactory, IID_IClassFactory> {
 public:
  explicit FakeFactory(FakeExcelRecord& record) : record_(record) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    ++record_.applicationsCreated;
    auto* application = new FakeApplication(record_);
    application->AddRef();
    const HRESULT outcome = application->QueryInterface(iid, out);
    application->Release();
    return outcome;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  FakeExcelRecord& record_;
};

bool WriteProgId(HKEY root, const std::wstring& key, const wchar_t* clsid) {
  HKEY opened = nullptr;
  if (RegCreateKeyExW(root, (key + L"\\CLSID").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const bool written =
      RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(clsid),
                     static_cast<DWORD>((wcslen(clsid) + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  RegCloseKey(opened);
  return written;
}

bool NameLeadsSomewhere(const std::wstring& progId) {
  CLSID clsid;
  return SUCCEEDED(CLSIDFromProgID(progId.c_str(), &clsid));
}

}  // namespace

FakeObject* NewFakeWorksheet(FakeExcelRecord& record, int sheet) {
  return new FakeWorksheet(record, sheet);
}

// The user's own classes come first, so that a real Excel on the machine stays untouched; Wine
// reads classes from the machine's registry only, where the name is written when it is free.
FakeExcelRegistration::FakeExcelRegistration(FakeExcelRecord& record, const wchar_t* progId)
    : factory_(new FakeFactory(record)), progId_(progId ? progId : L"") {
  factory_->AddRef();
  CoRegisterClassObject(kFakeExcelClsid, factory_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                        &cookie_);
  if (progId_.empty()) return;
  wchar_t clsid[64] = {};
  StringFromGUID2(kFakeExcelClsid, clsid, 64);
  const std::wstring userKey = L"Software\\Classes\\" + progId_;
  if (WriteProgId(HKEY_CURRENT_USER, userKey, clsid)) root_ = HKEY_CURRENT_USER;
  if (!NameLeadsSomewhere(progId_) && WriteProgId(HKEY_CLASSES_ROOT, progId_, clsid)) {
    if (root_) RegDeleteTreeW(root_, userKey.c_str());
    root_ = HKEY_CLASSES_ROOT;
  }
}

FakeExcelRegistration::~FakeExcelRegistration() {
  if (root_ == HKEY_CURRENT_USER) {
    RegDeleteTreeW(root_, (L"Software\\Classes\\" + progId_).c_str());
  } else if (root_ == HKEY_CLASSES_ROOT) {
    RegDeleteTreeW(root_, progId_.c_str());
  }
  CoRevokeClassObject(cookie_);
  factory_->Release();
}
