#include "fake_excel_objects.h"

#include <algorithm>

#include "fake_excel_calls.h"
#include "fake_excel_chart.h"

bool WholeColumns(const sheet::CellArea& area) {
  return area.firstRow == 1 && area.lastRow == sheet::kMaxRow;
}

namespace {

constexpr long kWorksheetTemplate = -4167;  // xlWBATWorksheet

// Whether the workbook changed since it was made or last marked saved.
bool Unsaved(const FakeExcelState& state) {
  const auto& now = state.record;
  const auto& saved = state.savedAs;
  return !saved || now.cells != saved->cells || now.columnWidths != saved->columnWidths ||
         now.columnFormats != saved->columnFormats || now.merges != saved->merges ||
         now.settings != saved->settings || now.sheets != saved->sheets;
}

}  // namespace

// A new Excel is hidden, shows alerts, and is under the program's control, so that it ends when
// the program lets go of it. Shown, it is under the user's control, as UserControl then says, and
// stays open. Its workbook and settings are its own: the record of them starts afresh, while what
// the process counts goes on.
FakeApplication::FakeApplication(FakeExcelState& state)
    : FakeAutomationObject(state, "Application") {
  auto& record = state_.record;
  record.cells.clear();
  record.columnWidths.clear();
  record.columnFormats.clear();
  record.merges.clear();
  record.settings.clear();
  record.visibility.clear();
  record.application.clear();
  record.sheets = {};
  record.quit = record.leftOpen = false;
  state_.displayAlerts = true;
  state_.visible = state_.userControl = false;
  state_.savedAs.reset();
  const auto flag = [this](const wchar_t* member, bool FakeExcelState::*field) {
    AddMember(member, [this, member, field](FakeCall& call) {
      if (!call.assigned || call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
      const bool on = call.assigned->boolVal != VARIANT_FALSE;
      state_.*field = on;
      state_.record.application.push_back(Narrow(member) + (on ? "=True" : "=False"));
      if (field == &FakeExcelState::visible) {
        state_.record.visibility.push_back(on);
        if (on) state_.userControl = true;
      }
      return S_OK;
    });
  };
  flag(L"Visible", &FakeExcelState::visible);
  flag(L"DisplayAlerts", &FakeExcelState::displayAlerts);
  flag(L"UserControl", &FakeExcelState::userControl);
  AddMember(L"Workbooks",
            [this](FakeCall& call) { return Return(call, new FakeWorkbooks(state_)); });
  // With alerts on, Excel first asks whether to save a workbook changed since it was marked
  // saved, in a dialog that nobody answers inside a hidden Excel; answered (Cancel), it stays.
  AddMember(L"Quit", [this](FakeCall&) {
    if (state_.displayAlerts && !state_.record.sheets.order.empty() && Unsaved(state_)) {
      ShowDialog(state_);
      return S_OK;
    }
    state_.record.quit = true;
    return S_OK;
  });
}

// Add(Template): from the one-worksheet template a single sheet; without one, as many as the
// user's "sheets in a new workbook".
FakeWorkbooks::FakeWorkbooks(FakeExcelState& state) : FakeAutomationObject(state, "Workbooks") {
  AddMember(L"Add",
            [this](FakeCall& call) {
              const auto named = call.named.find(L"Template");
              const VARIANT* given = !call.arguments.empty()     ? call.arguments.front()
                                     : named != call.named.end() ? named->second
                                                                 : nullptr;
              if (given && ArgumentWhole(given) != kWorksheetTemplate) {
                return Raise(call, "Method 'Add' of object 'Workbooks' failed");
              }
              state_.record.sheets = NewWorkbookSheets(given ? 1 : state_.sheetsInNewWorkbook);
              state_.savedAs = state_.record;
              return Return(call, new FakeWorkbook(state_));
            },
            {L"Template"});
}

// Worksheets(index) is the sheet at that tab; without an index, the collection. Saved tells
// whether it changed since it was made or marked saved, and marks it.
FakeWorkbook::FakeWorkbook(FakeExcelState& state) : FakeAutomationObject(state, "Workbook") {
  AddMember(L"Saved", [this](FakeCall& call) {
    if (!call.assigned) {
      if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
      call.result->vt = VT_BOOL;
      call.result->boolVal = Unsaved(state_) ? VARIANT_FALSE : VARIANT_TRUE;
      return S_OK;
    }
    if (call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
    if (call.assigned->boolVal != VARIANT_FALSE) {
      state_.savedAs = state_.record;
    } else {
      state_.savedAs.reset();
    }
    return S_OK;
  });
  AddMember(L"Worksheets", [this](FakeCall& call) {
    if (call.arguments.empty()) return Return(call, new FakeWorksheets(state_));
    const auto& order = state_.record.sheets.order;
    const auto index = call.arguments.size() == 1 ? ArgumentWhole(call.arguments[0]) : std::nullopt;
    if (!index || *index < 1 || static_cast<std::size_t>(*index) > order.size()) {
      return DISP_E_BADINDEX;
    }
    return Return(call, new FakeWorksheet(state_, order[static_cast<std::size_t>(*index - 1)]));
  });
}

FakeWorksheet::FakeWorksheet(FakeExcelState& state, int sheet)
    : FakeAutomationObject(state, "Worksheet"), sheet_(sheet) {
  for (const bool columns : {false, true}) {
    AddMember(columns ? L"Columns" : L"Range", [this, columns](FakeCall& call) {
      if (sheet_ != 1) return Raise(call, "The stand-in keeps the cells of the first sheet only");
      if (call.arguments.size() != 1) return DISP_E_BADPARAMCOUNT;
      const auto areas = sheet::ParseAreas(ArgumentText(call.arguments[0]));
      const bool wholeColumns = areas && std::all_of(areas->begin(), areas->end(), WholeColumns);
      if (!areas || (columns && !wholeColumns)) {
        return Raise(call, "Method 'Range' of object '_Worksheet' failed");
      }
      return Return(call, new FakeRange(state_, *areas));
    });
  }
  AddChartSheetMembers(*this, sheet_);
}

FakeCharacters::FakeCharacters(FakeExcelState& state, std::string path)
    : FakeAutomationObject(state, std::move(path)) {
  AddMember(L"Font", [this](FakeCall& call) {
    return Return(call, new FakeFont(state_, Path() + ".Font"));
  });
}

FakeFont::FakeFont(FakeExcelState& state, std::string path)
    : FakeAutomationObject(state, std::move(path)) {
  AddMember(L"Name", [this](FakeCall& call) {
    if (!call.assigned || call.assigned->vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    Note(L"Name", *call.assigned);
    return S_OK;
  });
  AddMember(L"Size", [this](FakeCall& call) {
    if (!call.assigned || call.assigned->vt != VT_I2) return DISP_E_TYPEMISMATCH;
    Note(L"Size", *call.assigned);
    return S_OK;
  });
  for (const wchar_t* member : {L"Bold", L"Italic"}) {
    AddMember(member, [this, member](FakeCall& call) {
      if (!call.assigned || call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
      Note(member, *call.assigned);
      return S_OK;
    });
  }
  // Style names are words of Excel's own language.
  AddMember(L"FontStyle", [this](FakeCall& call) {
    const auto style = FontStyleIn(ArgumentText(call.assigned), state_.language);
    if (!style) return Raise(call, "Unable to set the FontStyle property of the Font class");
    VARIANT on;
    VariantInit(&on);
    on.vt = VT_BOOL;
    on.boolVal = style->bold ? VARIANT_TRUE : VARIANT_FALSE;
    Note(L"Bold", on);
    on.boolVal = style->italic ? VARIANT_TRUE : VARIANT_FALSE;
    Note(L"Italic", on);
    return S_OK;
  });
}
