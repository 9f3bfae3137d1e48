#include "fake_excel_objects.h"

#include <algorithm>

#include "fake_excel_calls.h"
#include "fake_excel_chart.h"

bool WholeColumns(const sheet::CellArea& area) {
  return area.firstRow == 1 && area.lastRow == sheet::kMaxRow;
}

namespace {

constexpr long kWorksheetTemplate = -4167;  // xlWBATWorksheet
constexpr long kListSeparator = 5;          // xlListSeparator

// Whether the workbook changed since it was made or last marked saved.
bool Unsaved(const FakeExcelState& state) {
  return !state.savedAs || state.record.workbook != state.savedAs->workbook;
}

}  // namespace

// A new Excel is hidden, shows alerts, and is under the program's control, so that it ends when
// the program lets go of it. Shown, it is under the user's control, as UserControl then says, and
// stays open. Its workbook and settings are its own: the record of them starts afresh, while what
// the process counts goes on. Hidden, it has no active window.
FakeApplication::FakeApplication(FakeExcelState& state)
    : FakeAutomationObject(state, "Application") {
  auto& record = state_.record;
  record.workbook = {};
  record.visibility.clear();
  record.application.clear();
  record.quit = record.leftOpen = false;
  state_.displayAlerts = true;
  state_.visible = state_.userControl = false;
  state_.printCommunication = true;
  state_.pagesWaiting.clear();
  state_.savedAs.reset();
  const auto flag = [this](const wchar_t* member, bool FakeExcelState::*field) {
    AddMember(member, [this, member, field](FakeCall& call) {
      if (!call.assigned) {
        if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
        call.result->vt = VT_BOOL;
        call.result->boolVal = state_.*field ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
      }
      if (call.assigned->vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
      const bool on = call.assigned->boolVal != VARIANT_FALSE;
      state_.*field = on;
      state_.record.application.push_back(Narrow(member) + (on ? "=True" : "=False"));
      if (field == &FakeExcelState::visible) {
        state_.record.visibility.push_back(on);
        if (on) state_.userControl = true;
      }
      if (field == &FakeExcelState::printCommunication && on) {
        for (const auto& [sheet, page] : state_.pagesWaiting) {
          for (const auto& [setting, value] : page)
            SheetRecord(state_, sheet).page[setting] = value;
        }
        state_.pagesWaiting.clear();
      }
      return S_OK;
    });
  };
  flag(L"Visible", &FakeExcelState::visible);
  flag(L"DisplayAlerts", &FakeExcelState::displayAlerts);
  flag(L"UserControl", &FakeExcelState::userControl);
  if (!state_.withoutPrintCommunication) {
    flag(L"PrintCommunication", &FakeExcelState::printCommunication);
  }
  AddMember(L"Hwnd", [this](FakeCall& call) {
    if (call.assigned)
      return Raise(call, "Unable to set the Hwnd property of the Application class");
    if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
    call.result->vt = VT_I4;
    call.result->lVal = static_cast<long>(reinterpret_cast<LONG_PTR>(state_.mainWindow));
    return S_OK;
  });
  AddMember(L"Workbooks",
            [this](FakeCall& call) { return Return(call, new FakeWorkbooks(state_)); });
  AddMember(L"ActiveWindow", [this](FakeCall& call) {
    if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
    if (!state_.visible || state_.record.workbook.order.empty()) {
      call.result->vt = VT_DISPATCH;
      call.result->pdispVal = nullptr;
      return S_OK;
    }
    return Return(call, new FakeWindow(state_));
  });
  AddMember(L"International", [this](FakeCall& call) {
    const auto index = call.arguments.size() == 1 ? ArgumentWhole(call.arguments[0]) : std::nullopt;
    if (index != kListSeparator) return Raise(call, "Unable to get the International property");
    return ReturnText(call, state_.listSeparator);
  });
  // With alerts on, Excel first asks whether to save a workbook changed since it was marked
  // saved, in a dialog that nobody answers inside a hidden Excel; answered (Cancel), it stays.
  AddMember(L"Quit", [this](FakeCall&) {
    if (state_.displayAlerts && !state_.record.workbook.order.empty() && Unsaved(state_)) {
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
              state_.record.workbook = NewWorkbook(given ? 1 : state_.sheetsInNewWorkbook);
              state_.savedAs = state_.record;
              return Return(call, new FakeWorkbook(state_));
            },
            {L"Template"});
}

// Worksheets(index) is the sheet at that tab; without an index, the collection. Windows(1) is
// the workbook's window. Saved tells whether it changed since it was made or marked saved, and
// marks it.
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
    const auto& order = state_.record.workbook.order;
    const auto index = call.arguments.size() == 1 ? ArgumentWhole(call.arguments[0]) : std::nullopt;
    if (!index || *index < 1 || static_cast<std::size_t>(*index) > order.size()) {
      return DISP_E_BADINDEX;
    }
    return Return(call, new FakeWorksheet(state_, order[static_cast<std::size_t>(*index - 1)]));
  });
  AddMember(L"Windows", [this](FakeCall& call) {
    const auto index = call.arguments.size() == 1 ? ArgumentWhole(call.arguments[0]) : std::nullopt;
    if (index != 1) return DISP_E_BADINDEX;
    return Return(call, new FakeWindow(state_));
  });
}

FakeWorksheet::FakeWorksheet(FakeExcelState& state, int sheet)
    : FakeAutomationObject(state, "Worksheet"), sheet_(sheet) {
  for (const bool columns : {false, true}) {
    AddMember(columns ? L"Columns" : L"Range", [this, columns](FakeCall& call) {
      if (call.arguments.size() != 1) return DISP_E_BADPARAMCOUNT;
      const auto areas = sheet::ParseAreas(ArgumentText(call.arguments[0]));
      const bool wholeColumns = areas && std::all_of(areas->begin(), areas->end(), WholeColumns);
      if (!areas || (columns && !wholeColumns)) {
        return Raise(call, "Method 'Range' of object '_Worksheet' failed");
      }
      return Return(call, new FakeRange(state_, sheet_, *areas));
    });
  }
  AddMember(L"PageSetup",
            [this](FakeCall& call) { return Return(call, new FakePageSetup(state_, sheet_)); });
  AddChartSheetMembers(*this, sheet_);
}
