// The stand-in for Excel as a program of its own, started by COM as a local server, as Excel is:
// calls to it are marshalled between processes, and pass its message filter. Shared, it serves
// the application and the control, and ends when the last of its objects is let go (but those
// that no one will), when the test's process ends, or after a minute without a call. Of its own,
// it serves one application as Excel does, as its switches say, and ends as Excel does. As the
// user's, it only runs.
#include <windows.h>

#include <objbase.h>

#include <cwchar>
#include <functional>
#include <optional>
#include <string>

#include "fake_excel_calls.h"
#include "fake_excel_classes.h"
#include "fake_excel_control.h"
#include "fake_excel_message_filter.h"
#include "fake_excel_objects.h"

namespace {

constexpr DWORD kIdleLimit = 60000;
constexpr DWORD kPoll = 200;

class Factory final : public IClassFactory {
 public:
  explicit Factory(std::function<FakeAutomationObject*()> make) : make_(std::move(make)) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
      *out = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The factories live as long as the program.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    FakeAutomationObject* object = make_();
    object->AddRef();
    const HRESULT outcome = object->QueryInterface(iid, out);
    object->Release();
    return outcome;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  std::function<FakeAutomationObject*()> make_;
};

// The value of a switch "--name=value", none where it was not given.
std::optional<std::wstring> Switch(const wchar_t* name) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::optional<std::wstring> value;
  const std::wstring prefix = name;
  for (int i = 1; i < count; ++i) {
    const std::wstring argument = arguments[i];
    if (argument.size() >= prefix.size() &&
        CompareStringOrdinal(argument.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                             static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL) {
      value = argument.substr(prefix.size());
    }
  }
  LocalFree(arguments);
  return value;
}

bool Asked(const wchar_t* flag) { return Switch(flag) == std::wstring(); }

long SwitchNumber(const wchar_t* name) {
  const auto value = Switch(name);
  return value ? std::wcstol(value->c_str(), nullptr, 10) : 0;
}

bool Idle(const FakeExcelState& state) { return GetTickCount() - state.lastCall > kIdleLimit; }

bool TimeToEnd(const FakeExcelState& state) {
  if (state.objectsMade > 0 && state.alive.size() == static_cast<std::size_t>(state.dropped)) {
    return true;
  }
  return Idle(state) || ClientEnded(state);
}

// As Excel, once no one holds it: held by a dialog of its own, by any reference (one in an
// answer that nobody took among them), or by the user, once shown, until it is quit.
bool TimeToEndOfItsOwn(const FakeExcelState& state) {
  if (Idle(state) || ClientEnded(state)) return true;
  if (state.dialogUp || !state.alive.empty()) return false;
  return state.objectsMade > 0 && !(state.userControl && !state.record.quit);
}

int ServeShared(FakeExcelState& state) {
  RegisterFakeMessageFilter(state);
  Factory application([&] {
    ++state.record.applicationsCreated;
    return new FakeApplication(state);
  });
  Factory control([&] { return new FakeExcelControl(state); });
  DWORD applicationCookie = 0;
  DWORD controlCookie = 0;
  CoRegisterClassObject(kFakeExcelClsid, &application, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                        &applicationCookie);
  CoRegisterClassObject(kFakeExcelControlClsid, &control, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                        &controlCookie);
  while (!TimeToEnd(state)) AnswerCalls(kPoll);
  CoRevokeClassObject(applicationCookie);
  CoRevokeClassObject(controlCookie);
  return 0;
}

int ServeOfItsOwn(FakeExcelState& state) {
  RegisterFakeMessageFilter(state);
  state.dialogUp = Asked(kDialogFromTheStart);
  state.dieAtRow = SwitchNumber(kDieAtRow);
  const std::string cancelled = Narrow(Switch(kCancelled).value_or(L""));
  for (std::size_t start = 0; start < cancelled.size();) {
    const auto comma = cancelled.find(',', start);
    const auto end = comma == std::string::npos ? cancelled.size() : comma;
    state.cancelled.insert(cancelled.substr(start, end - start));
    start = end + 1;
  }
  const HANDLE answered =
      CreateEventW(nullptr, TRUE, FALSE, DialogAnsweredEvent(GetCurrentProcessId()).c_str());
  const auto answer = [&] {
    if (state.dialogUp && WaitForSingleObject(answered, 0) == WAIT_OBJECT_0) state.dialogUp = false;
  };
  const DWORD started = GetTickCount();
  const bool registers = !Asked(kNeverRegister);
  const auto after = static_cast<DWORD>(SwitchNumber(kRegisterAfter));
  while ((!registers || GetTickCount() - started < after) && !Idle(state) && !ClientEnded(state)) {
    AnswerCalls(kPoll / 4);
    answer();
  }
  Factory application([&] { return new FakeApplication(state); });
  DWORD cookie = 0;
  CLSID clsid;
  if (registers && SUCCEEDED(CLSIDFromString(Switch(kClass).value_or(L"").c_str(), &clsid))) {
    CoRegisterClassObject(clsid, &application, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &cookie);
  }
  while (!TimeToEndOfItsOwn(state)) {
    AnswerCalls(kPoll);
    answer();
  }
  if (cookie) CoRevokeClassObject(cookie);
  CloseHandle(answered);
  return 0;
}

}  // namespace

int main() {
  if (Asked(kFailToStart)) return 1;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  FakeExcelState state;
  state.lastCall = GetTickCount();
  state.mainWindow =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (const long client = SwitchNumber(kClient)) {
    state.client = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(client));
  }
  int code = 0;
  if (Asked(kUsers)) {
    while (state.client && !ClientEnded(state)) AnswerCalls(kPoll);
  } else {
    code = Asked(kOfItsOwn) ? ServeOfItsOwn(state) : ServeShared(state);
  }
  if (state.mainWindow) DestroyWindow(state.mainWindow);
  if (state.client) CloseHandle(state.client);
  CoUninitialize();
  return code;
}
