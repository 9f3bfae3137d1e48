// Excel's start on a thread of its own: what comes within the limit is handed over, a failure
// says why, and an application that comes after the limit, which nobody waits for, is quit and let
// go of there.
#include "sheet/excel/excel_start.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

constexpr DISPID kQuit = 1;

// What became of the application; the test's, so that it outlives the application.
struct Fate {
  std::atomic<bool> quit{false};
  std::atomic<bool> released{false};
};

// An application that answers Quit alone.
class LateApplication final : public IDispatch {
 public:
  explicit LateApplication(std::shared_ptr<Fate> fate) : fate_(std::move(fate)) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      fate_->released = true;
      delete this;
    }
    return left;
  }
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (count != 1 || _wcsicmp(names[0], L"Quit") != 0) return DISP_E_UNKNOWNNAME;
    ids[0] = kQuit;
    return S_OK;
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    if (id != kQuit) return DISP_E_MEMBERNOTFOUND;
    fate_->quit = true;
    return S_OK;
  }

 private:
  std::shared_ptr<Fate> fate_;
  std::atomic<ULONG> references_{1};
};

class ExcelStartTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ExcelStartTest, AFailedCreationSaysWhy) {
  const ExcelStart start =
      StartWithin([](IDispatch**) { return REGDB_E_CLASSNOTREG; }, milliseconds(5000));
  EXPECT_FALSE(start.application);
  EXPECT_EQ(start.outcome, REGDB_E_CLASSNOTREG);
}

TEST_F(ExcelStartTest, AnApplicationPastTheLimitIsQuitAndLetGoOfWhenItComes) {
  const auto fate = std::make_shared<Fate>();
  const ULONGLONG began = GetTickCount64();
  const ExcelStart start = StartWithin(
      [fate](IDispatch** made) {
        Sleep(1000);
        *made = new LateApplication(fate);
        return S_OK;
      },
      milliseconds(200));
  EXPECT_LT(GetTickCount64() - began, 1000u) << "waited for the late application";
  EXPECT_FALSE(start.application);
  EXPECT_EQ(start.outcome, RPC_E_TIMEOUT);
  for (int tenths = 0; tenths < 50 && !fate->released; ++tenths) Sleep(100);
  EXPECT_TRUE(fate->quit);
  EXPECT_TRUE(fate->released);
}

}  // namespace
}  // namespace sheet::excel
