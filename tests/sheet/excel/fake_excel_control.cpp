#include "fake_excel_control.h"

FakeExcelControl::FakeExcelControl(FakeExcelState& state)
    : FakeAutomationObject(state, "Control", false) {
  AddMember(L"Language", [this](FakeCall& call) {
    const std::string language = call.assigned ? VariantText(*call.assigned) : "";
    if (language != "English" && language != "Chinese") return E_INVALIDARG;
    state_.language = language == "English" ? FakeLanguage::English : FakeLanguage::Chinese;
    return S_OK;
  });
  const auto number = [this](const wchar_t* name, long FakeExcelState::*field) {
    AddMember(name, [this, field](FakeCall& call) {
      const auto value = ArgumentWhole(call.assigned);
      if (!value || *value < 0) return E_INVALIDARG;
      state_.*field = *value;
      return S_OK;
    });
  };
  number(L"BusyAfter", &FakeExcelState::busyAfter);
  number(L"BusyCalls", &FakeExcelState::busyCalls);
  number(L"BusyMilliseconds", &FakeExcelState::busyMilliseconds);
  number(L"BusyInException", &FakeExcelState::busyInException);
  number(L"RefuseRowsOver", &FakeExcelState::refuseRowsOver);
  number(L"RefuseBlocks", &FakeExcelState::refuseBlocks);
  number(L"RefuseCellsFrom", &FakeExcelState::refuseCellsFrom);
  number(L"RefuseCellsTo", &FakeExcelState::refuseCellsTo);
  number(L"SheetsInNewWorkbook", &FakeExcelState::sheetsInNewWorkbook);
  AddMember(L"ListSeparator", [this](FakeCall& call) {
    const std::string separator = ArgumentText(call.assigned);
    if (separator.empty()) return E_INVALIDARG;
    state_.listSeparator = separator;
    return S_OK;
  });
  AddMember(L"WithoutPrintCommunication", [this](FakeCall&) {
    state_.withoutPrintCommunication = true;
    return S_OK;
  });
  const auto members = [this](const wchar_t* name, std::set<std::string> FakeExcelState::*field) {
    AddMember(name, [this, field](FakeCall& call) {
      const std::string names = call.assigned ? VariantText(*call.assigned) : "";
      auto& set = state_.*field;
      set.clear();
      for (std::size_t start = 0; start < names.size();) {
        const auto comma = names.find(',', start);
        const auto end = comma == std::string::npos ? names.size() : comma;
        set.insert(names.substr(start, end - start));
        start = end + 1;
      }
      return S_OK;
    });
  };
  members(L"Failing", &FakeExcelState::failing);
  members(L"Blocking", &FakeExcelState::blocking);
  AddMember(L"DialogUp", [this](FakeCall& call) {
    if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
    call.result->vt = VT_I4;
    call.result->lVal =
        state_.dialogUp ? static_cast<long>(GetTickCount() - state_.dialogShown) : -1;
    return S_OK;
  });
  AddMember(L"DismissDialog", [this](FakeCall&) {
    state_.dialogUp = false;
    return S_OK;
  });
  AddMember(L"Client", [this](FakeCall& call) {
    const auto id = ArgumentWhole(call.assigned);
    if (!id) return E_INVALIDARG;
    if (state_.client) CloseHandle(state_.client);
    state_.client = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(*id));
    return state_.client ? S_OK : HRESULT_FROM_WIN32(GetLastError());
  });
  // A new test: the record, the refusals and the application start afresh; objects still given
  // out stay counted.
  AddMember(L"Reset", [this](FakeCall&) {
    const long live = state_.record.liveObjects;
    state_.record = FakeExcelRecord{};
    state_.record.liveObjects = live;
    state_.failing.clear();
    state_.blocking.clear();
    state_.busyAfter = state_.busyCalls = state_.busyMilliseconds = 0;
    state_.busySince = 0;
    state_.busyInException = FakeExcelState::kByFilter;
    state_.refuseRowsOver = state_.refuseBlocks = 0;
    state_.refuseCellsFrom = state_.refuseCellsTo = 0;
    state_.dialogUp = false;
    state_.sheetsInNewWorkbook = 1;
    state_.listSeparator.assign(1, ',');
    state_.withoutPrintCommunication = false;
    state_.displayAlerts = true;
    state_.visible = state_.userControl = false;
    state_.savedAs.reset();
    state_.droppedBefore = state_.dropped;
    return S_OK;
  });
  AddMember(L"Record", [this](FakeCall& call) {
    state_.record.processId = static_cast<long>(GetCurrentProcessId());
    return ReturnText(call, Serialized(state_.record));
  });
}
