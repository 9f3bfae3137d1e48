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
  number(L"RefuseRowsOver", &FakeExcelState::refuseRowsOver);
  number(L"RefuseBlocks", &FakeExcelState::refuseBlocks);
  AddMember(L"Failing", [this](FakeCall& call) {
    const std::string members = call.assigned ? VariantText(*call.assigned) : "";
    state_.failing.clear();
    for (std::size_t start = 0; start < members.size();) {
      const auto comma = members.find(',', start);
      const auto end = comma == std::string::npos ? members.size() : comma;
      state_.failing.insert(members.substr(start, end - start));
      start = end + 1;
    }
    return S_OK;
  });
  AddMember(L"Client", [this](FakeCall& call) {
    const auto id = ArgumentWhole(call.assigned);
    if (!id) return E_INVALIDARG;
    if (state_.client) CloseHandle(state_.client);
    state_.client = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(*id));
    return state_.client ? S_OK : HRESULT_FROM_WIN32(GetLastError());
  });
  // A new test: the record and the refusals start afresh; objects still given out stay counted.
  AddMember(L"Reset", [this](FakeCall&) {
    const long live = state_.record.liveObjects;
    state_.record = FakeExcelRecord{};
    state_.record.liveObjects = live;
    state_.failing.clear();
    state_.busyAfter = state_.busyCalls = state_.refuseRowsOver = state_.refuseBlocks = 0;
    return S_OK;
  });
  AddMember(L"Record", [this](FakeCall& call) {
    state_.record.processId = static_cast<long>(GetCurrentProcessId());
    return ReturnText(call, Serialized(state_.record));
  });
}
