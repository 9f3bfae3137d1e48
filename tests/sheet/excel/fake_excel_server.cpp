// The stand-in for Excel as a program of its own, started by COM as a local server, as Excel is:
// calls to it are marshalled between processes, and pass its message filter. It serves the
// application and the control, and ends when the last of its objects is let go (but those that
// no one will), when the test's process ends, or after a minute without a call.
#include <windows.h>

#include <objbase.h>

#include <functional>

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

bool Asked(const wchar_t* flag) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  bool asked = false;
  for (int i = 1; i < count; ++i) asked = asked || lstrcmpiW(arguments[i], flag) == 0;
  LocalFree(arguments);
  return asked;
}

bool TimeToEnd(const FakeExcelState& state) {
  if (state.objectsMade > 0 && state.alive.size() == static_cast<std::size_t>(state.dropped)) {
    return true;
  }
  if (GetTickCount() - state.lastCall > kIdleLimit) return true;
  return ClientEnded(state);
}

}  // namespace

int main() {
  if (Asked(kFailToStart)) return 1;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  FakeExcelState state;
  state.lastCall = GetTickCount();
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
  if (state.client) CloseHandle(state.client);
  CoUninitialize();
  return 0;
}
