#include "fake_automation_object.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <utility>

#include "fake_excel_calls.h"
#include "sheet/excel/com_handles.h"

namespace {

// The number of a name, the same for members and named arguments of every kind of object in the
// process; given in the order the names are first used, from 1.
DISPID IdOf(const std::wstring& name) {
  static std::map<std::wstring, DISPID> ids;
  std::wstring key = name;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return ids.try_emplace(key, static_cast<DISPID>(ids.size() + 1)).first->second;
}

}  // namespace

std::string Narrow(const std::wstring& wide) {
  return sheet::excel::Utf8(wide.c_str(), static_cast<int>(wide.size()));
}

std::string VariantText(const VARIANT& value) {
  if (value.vt == VT_BOOL) return value.boolVal ? "True" : "False";
  if (value.vt == VT_BSTR) {
    return sheet::excel::Utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
  }
  VARIANT number;
  VariantInit(&number);
  if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_R8))) return "?";
  char text[32] = {};
  std::snprintf(text, sizeof text, "%g", number.dblVal);
  return text;
}

std::string ArgumentText(const VARIANT* argument) {
  return argument && argument->vt == VT_BSTR ? VariantText(*argument) : std::string();
}

std::optional<long> ArgumentWhole(const VARIANT* argument) {
  VARIANT converted;
  VariantInit(&converted);
  if (!argument || argument->vt == VT_BSTR ||
      FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(argument), 0, VT_I4))) {
    return std::nullopt;
  }
  return converted.lVal;
}

std::optional<double> ArgumentNumber(const VARIANT* argument) {
  VARIANT converted;
  VariantInit(&converted);
  if (!argument || argument->vt == VT_BSTR || argument->vt == VT_BOOL ||
      FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(argument), 0, VT_R8))) {
    return std::nullopt;
  }
  return converted.dblVal;
}

bool TurnAwayAsBusy(FakeExcelState& state) {
  if (state.busyAfter > 0) {
    --state.busyAfter;
    return false;
  }
  if (state.busyMilliseconds > 0) {
    if (state.busySince == 0) state.busySince = GetTickCount();
    if (GetTickCount() - state.busySince >= static_cast<DWORD>(state.busyMilliseconds)) {
      state.busyMilliseconds = 0;
      return false;
    }
    ++state.record.refusedAsBusy;
    return true;
  }
  if (state.busyCalls == 0) return false;
  --state.busyCalls;
  ++state.record.refusedAsBusy;
  return true;
}

FakeAutomationObject::FakeAutomationObject(FakeExcelState& state, std::string path,
                                           bool givenToProgram)
    : state_(state), path_(std::move(path)), givenToProgram_(givenToProgram) {
  state_.alive.insert(this);
  ++state_.objectsMade;
  if (givenToProgram_) ++state_.record.liveObjects;
}

// Once the program lets go of the last of its objects, Excel's process ends unless the user has
// it (shown, or under the user's control) and it was not quit, a dialog holds it, or objects in
// answers that nobody took do.
FakeAutomationObject::~FakeAutomationObject() {
  state_.alive.erase(this);
  if (dropped_) --state_.dropped;
  if (givenToProgram_ && --state_.record.liveObjects == 0) {
    state_.record.leftOpen = (state_.userControl && !state_.record.quit) || state_.dialogUp ||
                             state_.dropped > state_.droppedBefore;
  }
}

void FakeAutomationObject::Disown() {
  if (!std::exchange(givenToProgram_, false)) return;
  --state_.record.liveObjects;
  dropped_ = true;
  ++state_.dropped;
}

STDMETHODIMP FakeAutomationObject::QueryInterface(REFIID iid, void** out) {
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) FakeAutomationObject::AddRef() { return ++references_; }

STDMETHODIMP_(ULONG) FakeAutomationObject::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

STDMETHODIMP FakeAutomationObject::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

STDMETHODIMP FakeAutomationObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

const FakeAutomationObject::Member* FakeAutomationObject::MemberNamed(const wchar_t* name) const {
  for (const auto& [id, member] : members_) {
    if (_wcsicmp(name, member.name.c_str()) == 0) return &member;
  }
  return nullptr;
}

STDMETHODIMP FakeAutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                 DISPID* ids) {
  state_.lastCall = GetTickCount();
  if (givenToProgram_) ++state_.record.nameLookUps;
  HRESULT outcome = S_OK;
  const Member* member = MemberNamed(names[0]);
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  if (member) ids[0] = IdOf(member->name);
  for (UINT i = 1; member && i < count; ++i) {
    for (const auto& parameter : member->parameters) {
      if (_wcsicmp(names[i], parameter.c_str()) == 0) ids[i] = IdOf(parameter);
    }
  }
  for (UINT i = 0; i < count; ++i) {
    if (ids[i] == DISPID_UNKNOWN) outcome = DISP_E_UNKNOWNNAME;
  }
  return outcome;
}

STDMETHODIMP FakeAutomationObject::Invoke(DISPID id, REFIID, LCID locale, WORD flags,
                                          DISPPARAMS* parameters, VARIANT* result,
                                          EXCEPINFO* exception, UINT*) {
  state_.lastCall = GetTickCount();
  const auto found = members_.find(id);
  if (found == members_.end()) return DISP_E_MEMBERNOTFOUND;
  const Member& member = found->second;
  bool heldUp = false;
  const std::string name = Narrow(member.name);
  if (givenToProgram_) {
    // Where the filter turned the call away, Windows' COM would not have handed it over, and
    // the caller's own filter would have given it up with this.
    if (std::exchange(state_.refusedCall, nullptr) == static_cast<IUnknown*>(this)) {
      return RPC_E_CALL_REJECTED;
    }
    if (state_.busyInException != FakeExcelState::kByFilter && TurnAwayAsBusy(state_)) {
      return Raise(exception, kFakeExcelBusy, "Microsoft Excel is busy",
                   state_.busyInException == FakeExcelState::kInWCode);
    }
    state_.record.invoked.push_back(name);
    if (Names(state_.failing, name)) {
      return Raise(exception, kFakeExcelError, "Method '" + name + "' failed");
    }
    if (Names(state_.blocking, name)) {
      ShowDialog(state_);
      heldUp = true;
    }
  }

  FakeCall call{locale, nullptr, {}, {}, result, exception};
  for (UINT i = 0; i < parameters->cNamedArgs; ++i) {
    const DISPID named = parameters->rgdispidNamedArgs[i];
    if (named == DISPID_PROPERTYPUT) {
      call.assigned = &parameters->rgvarg[i];
      continue;
    }
    const auto parameter = std::find_if(
        member.parameters.begin(), member.parameters.end(),
        [&](const std::wstring& parameterName) { return IdOf(parameterName) == named; });
    if (parameter == member.parameters.end()) return DISP_E_PARAMNOTFOUND;
    call.named[*parameter] = &parameters->rgvarg[i];
  }
  for (UINT i = parameters->cArgs; i > parameters->cNamedArgs; --i) {
    call.arguments.push_back(&parameters->rgvarg[i - 1]);
  }
  if ((flags & DISPATCH_PROPERTYPUT) && !call.assigned) return DISP_E_PARAMNOTOPTIONAL;
  if (result) VariantInit(result);
  const HRESULT outcome = member.handler(call);
  if (heldUp) {
    if (FakeAutomationObject* object = Own(result)) object->Disown();
  }
  // Carried out all the same, as Excel does a call cancelled while it was working on it: the
  // reference in the answer that nobody takes stays, and keeps the process.
  if (givenToProgram_ && SUCCEEDED(outcome) && Names(state_.cancelled, name)) {
    if (FakeAutomationObject* object = Own(result)) {
      object->Disown();
      result->vt = VT_EMPTY;
    } else if (result) {
      VariantClear(result);
    }
    return RPC_E_CALL_CANCELED;
  }
  return outcome;
}

bool FakeAutomationObject::Names(const std::set<std::string>& members,
                                 const std::string& name) const {
  return members.count(name) || members.count(path_ + "." + name);
}

void FakeAutomationObject::AddMember(const std::wstring& name, Handler handler,
                                     std::vector<std::wstring> parameters) {
  members_[IdOf(name)] = {name, std::move(handler), std::move(parameters)};
}

FakeAutomationObject* FakeAutomationObject::Own(const VARIANT* argument) const {
  if (!argument || argument->vt != VT_DISPATCH || !state_.alive.count(argument->pdispVal)) {
    return nullptr;
  }
  return static_cast<FakeAutomationObject*>(argument->pdispVal);
}

HRESULT FakeAutomationObject::Return(FakeCall& call, FakeAutomationObject* object) {
  object->AddRef();
  if (!call.result) {
    object->Release();
    return DISP_E_PARAMNOTOPTIONAL;
  }
  call.result->vt = VT_DISPATCH;
  call.result->pdispVal = object;
  return S_OK;
}

HRESULT FakeAutomationObject::ReturnText(FakeCall& call, const std::string& text) {
  if (!call.result) return DISP_E_PARAMNOTOPTIONAL;
  sheet::excel::Variant owned = sheet::excel::TextVariant(text);
  *call.result = *owned;
  VariantInit(owned.get());
  return S_OK;
}

HRESULT FakeAutomationObject::Raise(FakeCall& call, const std::string& description) {
  return Raise(call.exception, kFakeExcelError, description);
}

HRESULT FakeAutomationObject::Raise(EXCEPINFO* exception, SCODE code,
                                    const std::string& description, bool inWCode) {
  if (exception) {
    *exception = EXCEPINFO{};
    if (inWCode) {
      exception->wCode = static_cast<WORD>(code & 0xFFFF);
    } else {
      exception->scode = code;
    }
    const std::wstring wide = sheet::excel::Wide(description);
    exception->bstrDescription = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  }
  return DISP_E_EXCEPTION;
}
