#include "fake_excel_message_filter.h"

namespace {

// IDispatch::Invoke, by its place in the interface.
constexpr WORD kInvoke = 6;

class FakeMessageFilter final : public IMessageFilter {
 public:
  explicit FakeMessageFilter(FakeExcelState& state) : state_(state) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
      *out = static_cast<IMessageFilter*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The filter lives as long as the process.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  // Wine's COM hands a call over even when it is turned away here, so the call is marked for
  // the object to refuse.
  STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO call) override {
    state_.refusedCall = nullptr;
    if (!CallOfTheProgram(call)) return SERVERCALL_ISHANDLED;
    if (state_.dialogUp) {
      ++state_.record.refusedAsBusy;
    } else if (state_.busyInException != FakeExcelState::kByFilter || !TurnAwayAsBusy(state_)) {
      return SERVERCALL_ISHANDLED;
    }
    state_.refusedCall = call->pUnk;
    return SERVERCALL_RETRYLATER;
  }
  // The stand-in calls no one.
  STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD, DWORD) override {
    return static_cast<DWORD>(-1);
  }
  STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) override {
    return PENDINGMSG_WAITDEFPROCESS;
  }

 private:
  // A member call on an object that the program holds.
  bool CallOfTheProgram(const INTERFACEINFO* call) const {
    if (!call || call->iid != IID_IDispatch || call->wMethod != kInvoke) return false;
    auto* object = static_cast<IDispatch*>(call->pUnk);
    return state_.alive.count(object) &&
           static_cast<FakeAutomationObject*>(object)->GivenToProgram();
  }

  FakeExcelState& state_;
};

}  // namespace

void RegisterFakeMessageFilter(FakeExcelState& state) {
  static FakeMessageFilter filter(state);
  CoRegisterMessageFilter(&filter, nullptr);
}
