#include "sheet/excel/busy_message_filter.h"

#include "sheet/excel/message_wait.h"

namespace sheet::excel {

namespace {

// The answers that tell COM to give the call up, and to try it again without a wait of its own.
constexpr DWORD kGiveUp = static_cast<DWORD>(-1);
constexpr DWORD kTryAgainNow = 0;

class BusyMessageFilter final : public IMessageFilter {
 public:
  explicit BusyMessageFilter(std::shared_ptr<Conversation> conversation)
      : conversation_(std::move(conversation)) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
      *out = static_cast<IMessageFilter*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  // COM's own wait before it tries a call again promises nothing of the window's messages, so
  // the pause is spent here, answering them, and COM tries again at once.
  STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD, DWORD rejection) override {
    if (rejection != SERVERCALL_RETRYLATER) return kGiveUp;
    const auto pause = conversation_->busy.NextPause();
    if (!pause) return kGiveUp;
    WaitAnsweringMessages(*pause);
    return kTryAgainNow;
  }
  STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD waited, DWORD) override {
    return conversation_->busy.GiveUpWaiting(std::chrono::milliseconds(waited))
               ? PENDINGMSG_CANCELCALL
               : PENDINGMSG_WAITDEFPROCESS;
  }

 private:
  std::shared_ptr<Conversation> conversation_;
  ULONG references_ = 0;
};

}  // namespace

ComPtr<IMessageFilter> MakeBusyMessageFilter(std::shared_ptr<Conversation> conversation) {
  auto* filter = new BusyMessageFilter(std::move(conversation));
  filter->AddRef();
  return ComPtr<IMessageFilter>::Adopt(filter);
}

BusyMessageFilterRegistration::BusyMessageFilterRegistration(
    std::shared_ptr<Conversation> conversation) {
  const auto filter = MakeBusyMessageFilter(std::move(conversation));
  registered_ = SUCCEEDED(CoRegisterMessageFilter(filter.get(), &previous_));
}

BusyMessageFilterRegistration::~BusyMessageFilterRegistration() {
  if (!registered_) return;
  IMessageFilter* ours = nullptr;
  CoRegisterMessageFilter(previous_, &ours);
  if (ours) ours->Release();
  if (previous_) previous_->Release();
}

}  // namespace sheet::excel
