// A sheet's page set-up and the workbook's window in the stand-in, each refusing what Excel
// refuses.
#include "fake_excel_objects.h"

#include <functional>
#include <optional>

#include "sheet/excel/com_handles.h"

namespace {

constexpr long kLowestZoom = 10;
constexpr long kHighestZoom = 400;
constexpr long kMostPages = 32767;
constexpr std::size_t kLongestFooter = 255;
constexpr long kPortrait = 1;
constexpr long kLandscape = 2;

// The papers of XlPaperSize; a printer may lack any, which Fail("PaperSize") plays.
bool KnownPaper(long paper) { return (paper >= 1 && paper <= 41) || paper == 256; }

// An address in the A1 form of the calls' language, with or without its dollars: "$A$1:$H$20",
// as the record keeps it, "A1:H20".
std::optional<std::string> AreaOf(std::string address) {
  std::erase(address, '$');
  const auto area = sheet::ParseAddress(address);
  if (!area) return std::nullopt;
  return sheet::AddressOf(*area);
}

// Whole rows, "$1:$5" or "1:5"; a part of rows counts as the whole rows, as Excel takes it.
std::optional<std::pair<int, int>> RowsIn(std::string address) {
  std::erase(address, '$');
  const auto colon = address.find(':');
  const auto number = [](const std::string& text) -> std::optional<int> {
    if (text.empty() || text.size() > 7 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int row = std::stoi(text);
    return row >= 1 && row <= sheet::kMaxRow ? std::optional<int>(row) : std::nullopt;
  };
  if (colon != std::string::npos) {
    const auto first = number(address.substr(0, colon));
    const auto last = number(address.substr(colon + 1));
    if (first && last && *first <= *last) return std::pair{*first, *last};
  }
  const auto area = sheet::ParseAddress(address);
  if (!area) return std::nullopt;
  return std::pair{area->firstRow, area->lastRow};
}

// Rows as the record keeps them, "$1:$5".
std::optional<std::string> RowsOf(std::string address) {
  const auto rows = RowsIn(std::move(address));
  if (!rows) return std::nullopt;
  return "$" + std::to_string(rows->first) + ":$" + std::to_string(rows->second);
}

// An address given as a text, as `normalised` reads it; the empty text turns the property off.
std::optional<std::string> AddressGiven(const VARIANT* value,
                                        std::optional<std::string> (*normalised)(std::string)) {
  if (value->vt != VT_BSTR) return std::nullopt;
  const std::string text = VariantText(*value);
  if (text.empty()) return text;
  return normalised(text);
}

// A count of pages, or False for as many as the sheet needs.
std::optional<std::string> PagesOf(const VARIANT* value) {
  if (value && value->vt == VT_BOOL) {
    return value->boolVal ? std::nullopt : std::optional<std::string>("False");
  }
  const auto pages = ArgumentWhole(value);
  if (!pages || *pages < 1 || *pages > kMostPages) return std::nullopt;
  return std::to_string(*pages);
}

}  // namespace

FakePageSetup::FakePageSetup(FakeExcelState& state, int sheet)
    : FakeAutomationObject(state, "PageSetup") {
  // Each member reads what it is given into the text the record keeps, or refuses it.
  const auto member = [this, sheet](
                          const wchar_t* name,
                          std::function<std::optional<std::string>(const VARIANT*)> read) {
    AddMember(name, [this, sheet, name, read](FakeCall& call) {
      if (!call.assigned) return DISP_E_PARAMNOTOPTIONAL;
      const auto value = read(call.assigned);
      if (!value) {
        return Raise(call,
                     "Unable to set the " + Narrow(name) + " property of the PageSetup class");
      }
      auto& page =
          state_.printCommunication ? SheetRecord(state_, sheet).page : state_.pagesWaiting[sheet];
      page[Narrow(name)] = *value;
      return S_OK;
    });
  };
  member(L"PaperSize", [](const VARIANT* v) -> std::optional<std::string> {
    const auto paper = ArgumentWhole(v);
    if (!paper || v->vt == VT_BOOL || !KnownPaper(*paper)) return std::nullopt;
    return std::to_string(*paper);
  });
  member(L"Orientation", [](const VARIANT* v) -> std::optional<std::string> {
    const auto orientation = ArgumentWhole(v);
    if (!orientation || v->vt == VT_BOOL ||
        (*orientation != kPortrait && *orientation != kLandscape)) {
      return std::nullopt;
    }
    return std::to_string(*orientation);
  });
  member(L"Zoom", [](const VARIANT* v) -> std::optional<std::string> {
    if (v->vt == VT_BOOL) return v->boolVal ? std::nullopt : std::optional<std::string>("False");
    const auto zoom = ArgumentWhole(v);
    if (!zoom || *zoom < kLowestZoom || *zoom > kHighestZoom) return std::nullopt;
    return std::to_string(*zoom);
  });
  member(L"FitToPagesWide", PagesOf);
  member(L"FitToPagesTall", PagesOf);
  member(L"PrintTitleRows", [](const VARIANT* v) { return AddressGiven(v, RowsOf); });
  member(L"CenterFooter", [](const VARIANT* v) -> std::optional<std::string> {
    if (v->vt != VT_BSTR) return std::nullopt;
    const std::string text = VariantText(*v);
    if (sheet::excel::Wide(text).size() > kLongestFooter) return std::nullopt;
    return text;
  });
  member(L"CenterHorizontally", [](const VARIANT* v) -> std::optional<std::string> {
    if (v->vt != VT_BOOL) return std::nullopt;
    return VariantText(*v);
  });
  member(L"PrintArea", [](const VARIANT* v) { return AddressGiven(v, AreaOf); });
}

// The panes of the workbook's window are those of its active sheet.
FakeWindow::FakeWindow(FakeExcelState& state) : FakeAutomationObject(state, "Window") {
  const auto panes = [this]() -> FakeExcelPanes& {
    return SheetRecord(state_, state_.record.workbook.active).panes;
  };
  const auto split = [this, panes](const wchar_t* name, long FakeExcelPanes::*field, long most) {
    AddMember(name, [panes, field, most](FakeCall& call) {
      const auto at = ArgumentWhole(call.assigned);
      if (!at || call.assigned->vt == VT_BOOL) return DISP_E_TYPEMISMATCH;
      if (*at < 0 || *at >= most)
        return Raise(call, "Unable to set the property of the Window class");
      panes().*field = *at;
      return S_OK;
    });
  };
  split(L"SplitRow", &FakeExcelPanes::splitRow, sheet::kMaxRow);
  split(L"SplitColumn", &FakeExcelPanes::splitColumn, sheet::kMaxColumn);
  AddMember(L"FreezePanes", [panes](FakeCall& call) {
    if (!call.assigned || call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
    panes().frozen = call.assigned->boolVal != VARIANT_FALSE;
    return S_OK;
  });
}
