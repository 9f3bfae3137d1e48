#include "fake_automation_object.h"

#include <cstdio>

#include "sheet/excel/com_handles.h"

namespace {

// The numbers of named arguments follow those of members.
constexpr DISPID kFirstParameter = 1000;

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

FakeAutomationObject::FakeAutomationObject(FakeExcelState& state, std::string path,
                                           bool givenToProgram)
    : state_(state), path_(std::move(path)), givenToProgram_(givenToProgram) {
  ++state_.objects;
  ++state_.objectsMade;
  if (givenToProgram_) ++state_.record.liveObjects;
}

FakeAutomationObject::~FakeAutomationObject() {
  --state_.objects;
  if (givenToProgram_) --state_.record.liveObjects;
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

STDMETHODIMP FakeAutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                 DISPID* ids) {
  state_.lastCall = GetTickCount();
  if (givenToProgram_) ++state_.record.nameLookUps;
  HRESULT outcome = S_OK;
  const Member* member = nullptr;
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  for (std::size_t m = 0; m < members_.size(); ++m) {
    if (_wcsicmp(names[0], members_[m].name.c_str()) == 0) {
      ids[0] = static_cast<DISPID>(m + 1);
      member = &members_[m];
    }
  }
  for (UINT i = 1; member && i < count; ++i) {
    for (std::size_t p = 0; p < member->parameters.size(); ++p) {
      if (_wcsicmp(names[i], member->parameters[p].c_str()) == 0) {
        ids[i] = kFirstParameter + static_cast<DISPID>(p);
      }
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
  if (id < 1 || static_cast<std::size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
  const Member& member = members_[static_cast<std::size_t>(id - 1)];
  if (givenToProgram_) {
    if (state_.busyAfter > 0) {
      --state_.busyAfter;
    } else if (state_.busyCalls > 0) {
      --state_.busyCalls;
      ++state_.record.refusedAsBusy;
      return RPC_E_SERVERCALL_RETRYLATER;
    }
    const std::string name = Narrow(member.name);
    state_.record.invoked.push_back(name);
    if (state_.failing.count(name)) return DISP_E_EXCEPTION;
  }

  FakeCall call{locale, nullptr, {}, {}, result, exception};
  for (UINT i = 0; i < parameters->cNamedArgs; ++i) {
    const DISPID named = parameters->rgdispidNamedArgs[i];
    const auto index = static_cast<std::size_t>(named - kFirstParameter);
    if (named == DISPID_PROPERTYPUT) {
      call.assigned = &parameters->rgvarg[i];
    } else if (named >= kFirstParameter && index < member.parameters.size()) {
      call.named[member.parameters[index]] = &parameters->rgvarg[i];
    } else {
      return DISP_E_PARAMNOTFOUND;
    }
  }
  for (UINT i = parameters->cArgs; i > parameters->cNamedArgs; --i) {
    call.arguments.push_back(&parameters->rgvarg[i - 1]);
  }
  if ((flags & DISPATCH_PROPERTYPUT) && !call.assigned) return DISP_E_PARAMNOTOPTIONAL;
  if (result) VariantInit(result);
  return member.handler(call);
}

void FakeAutomationObject::AddMember(const std::wstring& name, Handler handler,
                                     std::vector<std::wstring> parameters) {
  members_.push_back({name, std::move(handler), std::move(parameters)});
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
  if (call.exception) {
    *call.exception = EXCEPINFO{};
    call.exception->scode = static_cast<SCODE>(0x800A03EC);
    const std::wstring wide = sheet::excel::Wide(description);
    call.exception->bstrDescription =
        SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  }
  return DISP_E_EXCEPTION;
}

void FakeAutomationObject::Note(const std::wstring& member, const VARIANT& value) {
  state_.record.settings[path_ + "." + Narrow(member)] = VariantText(value);
}
