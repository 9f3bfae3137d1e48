#include "fake_object.h"

#include <oleauto.h>

#include <algorithm>
#include <cwctype>

#include "fake_excel.h"
#include "sheet/excel/com_handles.h"

namespace {

// The named arguments the program passes.
const std::vector<std::wstring> kArgumentNames = {
    L"Start",        L"Length",    L"After", L"Source",        L"PlotBy",    L"CategoryLabels",
    L"SeriesLabels", L"HasLegend", L"Title", L"CategoryTitle", L"ValueTitle"};

}  // namespace

std::string Text(const VARIANT* v) {
  if (!v || v->vt != VT_BSTR) return {};
  return sheet::excel::Utf8(v->bstrVal, static_cast<int>(SysStringLen(v->bstrVal)));
}

long Number(const VARIANT* v) {
  VARIANT converted;
  VariantInit(&converted);
  if (!v || FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(v), 0, VT_I4))) return 0;
  return converted.lVal;
}

FakeObject::FakeObject(FakeExcelRecord& record, std::vector<std::wstring> members)
    : record_(record), members_(std::move(members)) {
  ++record_.liveObjects;
}

FakeObject::~FakeObject() { --record_.liveObjects; }

STDMETHODIMP FakeObject::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

STDMETHODIMP FakeObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

DISPID FakeObject::IdOf(const std::wstring& name) {
  static std::map<std::wstring, DISPID> ids;
  std::wstring key = name;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return ids.try_emplace(key, static_cast<DISPID>(ids.size() + 1)).first->second;
}

STDMETHODIMP FakeObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  ++record_.nameLookUps;
  const auto known = [](const std::vector<std::wstring>& list, const wchar_t* name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::wstring& item) { return _wcsicmp(name, item.c_str()) == 0; });
  };
  HRESULT outcome = S_OK;
  for (UINT i = 0; i < count; ++i) {
    const bool found = known(i == 0 ? members_ : kArgumentNames, names[i]);
    ids[i] = found ? IdOf(names[i]) : DISPID_UNKNOWN;
    if (!found) outcome = DISP_E_UNKNOWNNAME;
  }
  return outcome;
}

STDMETHODIMP FakeObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO*, UINT*) {
  const auto member = std::find_if(members_.begin(), members_.end(),
                                   [&](const std::wstring& name) { return IdOf(name) == id; });
  if (member == members_.end()) return DISP_E_MEMBERNOTFOUND;
  record_.invoked.push_back(*member);
  if (record_.failing.count(*member)) return DISP_E_EXCEPTION;

  const VARIANT* assigned = nullptr;
  std::map<DISPID, const VARIANT*> named;
  for (UINT i = 0; i < parameters->cNamedArgs; ++i) {
    if (parameters->rgdispidNamedArgs[i] == DISPID_PROPERTYPUT) {
      assigned = &parameters->rgvarg[i];
    } else {
      named[parameters->rgdispidNamedArgs[i]] = &parameters->rgvarg[i];
    }
  }
  std::vector<const VARIANT*> arguments;
  for (UINT i = parameters->cArgs; i > parameters->cNamedArgs; --i) {
    arguments.push_back(&parameters->rgvarg[i - 1]);
  }
  if ((flags & DISPATCH_PROPERTYPUT) && !assigned) return DISP_E_PARAMNOTOPTIONAL;
  if (result) VariantInit(result);
  return Call(*member, assigned, arguments, named, result);
}

HRESULT FakeObject::Return(FakeObject* object, VARIANT* result) {
  if (!result) {
    delete object;
    return DISP_E_PARAMNOTOPTIONAL;
  }
  object->AddRef();
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  return S_OK;
}

std::optional<FakePlace> PlaceOf(const VARIANT* v) {
  if (!v || v->vt != VT_DISPATCH || !v->pdispVal) return std::nullopt;
  const auto* object = dynamic_cast<const FakeObject*>(v->pdispVal);
  return object ? object->Place() : std::nullopt;
}
