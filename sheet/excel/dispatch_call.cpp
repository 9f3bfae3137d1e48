#include "sheet/excel/dispatch_call.h"

#include <cstdio>

namespace sheet::excel {

std::string HresultText(HRESULT outcome) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(outcome));
  return text;
}

namespace {

// What Excel said of an exception it raised, when it said anything; the strings are freed.
std::string ExceptionText(EXCEPINFO& exception) {
  std::string text;
  if (exception.bstrDescription) {
    text =
        Utf8(exception.bstrDescription, static_cast<int>(SysStringLen(exception.bstrDescription)));
  }
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return text;
}

}  // namespace

DispatchCall& DispatchCall::Argument(Variant value) {
  arguments_.push_back(std::move(value));
  return *this;
}

DispatchCall& DispatchCall::Named(const wchar_t* name, Variant value) {
  named_.emplace_back(name, std::move(value));
  return *this;
}

std::optional<Variant> DispatchCall::Get() {
  return Invoke(DISPATCH_PROPERTYGET | DISPATCH_METHOD, std::nullopt);
}

ComPtr<IDispatch> DispatchCall::GetObject() {
  auto result = Get();
  if (!result || (**result).vt != VT_DISPATCH || !(**result).pdispVal) return {};
  return ComPtr<IDispatch>::Adopt(std::exchange(result->get()->pdispVal, nullptr));
}

bool DispatchCall::Put(Variant value) {
  return Invoke(DISPATCH_PROPERTYPUT, std::move(value)).has_value();
}

bool DispatchCall::LookUp(std::vector<DISPID>& ids) {
  std::wstring key = member_;
  for (const auto& [name, value] : named_) key += std::wstring(L":") + name;
  const auto known = conversation_.ids.find(key);
  if (known != conversation_.ids.end()) {
    ids = known->second;
    return true;
  }
  // The member's name first, then the names of its named arguments.
  std::vector<LPOLESTR> names{const_cast<LPOLESTR>(member_)};
  for (const auto& [name, value] : named_) names.push_back(const_cast<LPOLESTR>(name));
  ids.resize(names.size());
  ++conversation_.calls;
  const HRESULT outcome = object_->GetIDsOfNames(
      IID_NULL, names.data(), static_cast<UINT>(names.size()), LOCALE_USER_DEFAULT, ids.data());
  if (FAILED(outcome)) {
    conversation_.log.Note("Excel: looking up " + Utf8(key.c_str(), static_cast<int>(key.size())) +
                           " failed with " + HresultText(outcome));
    return false;
  }
  conversation_.ids.emplace(std::move(key), ids);
  return true;
}

std::optional<Variant> DispatchCall::Invoke(WORD flags, std::optional<Variant> assigned) {
  std::vector<DISPID> ids;
  if (!object_ || !LookUp(ids)) return std::nullopt;

  // Named arguments come first, positional ones after them in reverse order.
  std::vector<VARIANTARG> arguments;
  std::vector<DISPID> namedIds;
  if (assigned) {
    arguments.push_back(**assigned);
    namedIds.push_back(DISPID_PROPERTYPUT);
  }
  for (std::size_t i = 0; i < named_.size(); ++i) {
    arguments.push_back(*named_[i].second);
    namedIds.push_back(ids[i + 1]);
  }
  for (auto it = arguments_.rbegin(); it != arguments_.rend(); ++it) arguments.push_back(**it);

  DISPPARAMS parameters{arguments.data(), namedIds.data(), static_cast<UINT>(arguments.size()),
                        static_cast<UINT>(namedIds.size())};
  Variant result;
  EXCEPINFO exception{};
  ++conversation_.calls;
  const HRESULT outcome = object_->Invoke(ids[0], IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                          assigned ? nullptr : result.get(), &exception, nullptr);
  const std::string said = ExceptionText(exception);
  if (FAILED(outcome)) {
    const std::wstring member(member_);
    conversation_.log.Note("Excel: " + Utf8(member.c_str(), static_cast<int>(member.size())) +
                           " failed with " + HresultText(outcome) +
                           (said.empty() ? std::string() : " (" + said + ")"));
    return std::nullopt;
  }
  return result;
}

}  // namespace sheet::excel
