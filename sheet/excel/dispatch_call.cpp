#include "sheet/excel/dispatch_call.h"

#include <cstdio>

#include "sheet/excel/message_wait.h"

namespace sheet::excel {

std::string HresultText(HRESULT outcome) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(outcome));
  return text;
}

bool RefusedAsBusy(HRESULT outcome) {
  // Excel's own answer while a cell is being edited in it.
  constexpr HRESULT kExcelIgnoring = static_cast<HRESULT>(0x800AC472);
  return outcome == RPC_E_SERVERCALL_RETRYLATER || outcome == RPC_E_CALL_REJECTED ||
         outcome == kExcelIgnoring;
}

HRESULT CallOutcome(HRESULT invoked, EXCEPINFO& exception) {
  if (invoked != DISP_E_EXCEPTION) return invoked;
  if (const auto fillIn = std::exchange(exception.pfnDeferredFillIn, nullptr)) fillIn(&exception);
  if (exception.scode != 0) return exception.scode;
  if (exception.wCode != 0) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, exception.wCode);
  return invoked;
}

namespace {

// The locale of every call: Excel reads the texts it is given, and the names of members, by it.
constexpr LCID kUsEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// Makes a call, trying it again after a pause while the application refuses it as busy and the
// patience lasts. The pause keeps the window answering: a busy Excel may take seconds.
template <typename Call>
HRESULT WhileBusy(Conversation& conversation, Call call) {
  conversation.busy.StartCall();
  for (;;) {
    ++conversation.calls;
    const HRESULT outcome = call();
    if (!RefusedAsBusy(outcome)) return outcome;
    const auto pause = conversation.busy.NextPause();
    if (!pause) return outcome;
    WaitAnsweringMessages(*pause);
  }
}

std::string WhyNote(HRESULT outcome) {
  if (RefusedAsBusy(outcome)) return " (Excel stayed busy)";
  if (outcome == RPC_E_CALL_CANCELED) return " (Excel left it unanswered past its patience)";
  return "";
}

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

DispatchCall& DispatchCall::ForTheQuit() {
  forTheQuit_ = true;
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
  const HRESULT outcome = WhileBusy(conversation_, [&] {
    return object_->GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()),
                                  kUsEnglish, ids.data());
  });
  if (FAILED(outcome)) {
    conversation_.log.Note("Excel: looking up " + Utf8(key.c_str(), static_cast<int>(key.size())) +
                           " failed with " + HresultText(outcome) + WhyNote(outcome));
    return false;
  }
  conversation_.ids.emplace(std::move(key), ids);
  return true;
}

std::optional<Variant> DispatchCall::Invoke(WORD flags, std::optional<Variant> assigned) {
  std::vector<DISPID> ids;
  if (!object_ || (conversation_.cannotWork && !forTheQuit_) || !LookUp(ids)) {
    return std::nullopt;
  }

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
  std::string said;
  const HRESULT outcome = WhileBusy(conversation_, [&] {
    EXCEPINFO exception{};
    VariantClear(result.get());
    const HRESULT tried =
        CallOutcome(object_->Invoke(ids[0], IID_NULL, kUsEnglish, flags, &parameters,
                                    assigned ? nullptr : result.get(), &exception, nullptr),
                    exception);
    said = ExceptionText(exception);
    return tried;
  });
  if (FAILED(outcome)) {
    // Excel may carry the call out all the same, later: a sheet or chart it adds then would be
    // empty, and the answer's reference would keep it running for nobody.
    if (outcome == RPC_E_CALL_CANCELED) conversation_.cannotWork = SheetError::kCallLeftUnanswered;
    const std::wstring member(member_);
    conversation_.log.Note("Excel: " + Utf8(member.c_str(), static_cast<int>(member.size())) +
                           " failed with " + HresultText(outcome) +
                           (said.empty() ? std::string() : " (" + said + ")") + WhyNote(outcome));
    return std::nullopt;
  }
  return result;
}

}  // namespace sheet::excel
