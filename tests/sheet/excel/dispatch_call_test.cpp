// Excel's errors come as DISP_E_EXCEPTION with Excel's own code in the exception, in scode or in
// wCode, which a deferred fill-in may still have to write: the busy code is tried again, and every
// code goes to the log as Excel gave it.
#include "sheet/excel/dispatch_call.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/recording_log.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

constexpr SCODE kExcelBusy = static_cast<SCODE>(0x800AC472);
constexpr SCODE kExcelError = static_cast<SCODE>(0x800A03EC);

HRESULT STDAPICALLTYPE FillInBusy(EXCEPINFO* exception) {
  exception->scode = kExcelBusy;
  return S_OK;
}

// Either scode or wCode is filled in; Excel's code is then 0x800A0000 and wCode.
HRESULT STDAPICALLTYPE FillInBusyInWCode(EXCEPINFO* exception) {
  exception->wCode = static_cast<WORD>(kExcelBusy & 0xFFFF);
  return S_OK;
}

HRESULT STDAPICALLTYPE FillInError(EXCEPINFO* exception) {
  exception->scode = kExcelError;
  exception->bstrDescription = SysAllocString(L"Method 'WrapText' failed");
  return S_OK;
}

// An exception with no code at all.
HRESULT STDAPICALLTYPE FillInNothing(EXCEPINFO*) { return S_OK; }

using FillIn = HRESULT(STDAPICALLTYPE*)(EXCEPINFO*);

// An object of this process with one member, which raises as Excel does and leaves the code to
// the deferred fill-in: busy for the first calls, then an error of its own or nothing.
class DeferredRaiser final : public IDispatch {
 public:
  DeferredRaiser(long busyCalls, FillIn busy, FillIn failure)
      : busyCalls_(busyCalls), busy_(busy), failure_(failure) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *out = static_cast<IDispatch*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The test owns it.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
    for (UINT i = 0; i < count; ++i) ids[i] = 1;
    return S_OK;
  }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO* exception,
                      UINT*) override {
    ++invoked;
    if (busyCalls_ == 0 && !failure_) return S_OK;
    *exception = EXCEPINFO{};
    exception->pfnDeferredFillIn = busyCalls_ > 0 ? busy_ : failure_;
    if (busyCalls_ > 0) --busyCalls_;
    return DISP_E_EXCEPTION;
  }

  long invoked = 0;

 private:
  long busyCalls_;
  FillIn busy_;
  FillIn failure_;  // null: the call goes through once the busy calls are over
};

struct Raising {
  const char* name;
  long busyCalls;
  FillIn busy;
  FillIn failure;
  bool done;
  long invoked;
  const char* logged;  // null: nothing
};

void PrintTo(const Raising& raising, std::ostream* os) { *os << raising.name; }

class ExcelsOwnCode : public testing::TestWithParam<Raising> {};

TEST_P(ExcelsOwnCode, IsReadFromTheException) {
  RecordingLog log;
  Conversation conversation(log, {milliseconds(300), milliseconds(1000)});
  DeferredRaiser object(GetParam().busyCalls, GetParam().busy, GetParam().failure);
  EXPECT_EQ(DispatchCall(conversation, &object, L"WrapText").Put(BoolVariant(true)),
            GetParam().done);
  EXPECT_EQ(object.invoked, GetParam().invoked);
  if (!GetParam().logged) {
    EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
  } else {
    EXPECT_EQ(log.reasons, std::vector<std::string>{GetParam().logged});
  }
}

INSTANTIATE_TEST_SUITE_P(
    BusyAndFailing, ExcelsOwnCode,
    testing::Values(Raising{"BusyAMomentIsTriedAgain", 2, FillInBusy, nullptr, true, 3, nullptr},
                    Raising{"BusyBeyondPatienceIsGivenUp", 100, FillInBusy, nullptr, false, 3,
                            "Excel: WrapText failed with 0x800AC472 (Excel stayed busy)"},
                    Raising{"BusyInWCodeIsTriedAgain", 2, FillInBusyInWCode, nullptr, true, 3,
                            nullptr},
                    Raising{"AFailureIsNotTriedAgain", 0, nullptr, FillInError, false, 1,
                            "Excel: WrapText failed with 0x800A03EC (Method 'WrapText' failed)"},
                    Raising{"AnExceptionWithoutACodeFailsAsInvokeSaid", 0, nullptr, FillInNothing,
                            false, 1, "Excel: WrapText failed with 0x80020009"}),
    [](const testing::TestParamInfo<Raising>& raising) { return std::string(raising.param.name); });

}  // namespace
}  // namespace sheet::excel
