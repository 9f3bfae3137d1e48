// An Excel that refuses calls while busy: each refused call is tried again for a while, a block
// that stays refused goes row by row, an Excel that stays busy costs a bounded wait, and one busy
// until after the quit is let go of whole while the program's message filter is still in place.
#include <gtest/gtest.h>

#include <objbase.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "excel_test_fixture.h"
#include "hand_built_books.h"
#include "sheet/excel/excel_automation.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

class BusyExcel : public ExcelTest {};

TEST_F(BusyExcel, ARefusedTableIsTriedAgainAndArrivesWhole) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  fake.RefuseBlocksOver(100, 2);
  const Workbook book = TableAndChart(360);
  EXPECT_TRUE(RenderThroughExcel(book).shown);
  const FakeExcelRecord record = fake.Record();
  EXPECT_EQ(record.refusedAsBusy, 2);
  ExpectSameSheets(record, book);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

TEST_F(BusyExcel, ABlockRefusedBeyondPatienceGoesRowByRow) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  fake.RefuseBlocksOver(1, 1000000);
  const Workbook book = TableAndChart(12);
  EXPECT_TRUE(RenderThroughExcel(book, {milliseconds(300), milliseconds(5000)}).shown);
  ExpectSameSheets(fake.Record(), book);
  EXPECT_TRUE(log.Mentions("Excel: A7:D18 was refused; it goes row by row"))
      << testing::PrintToString(log.reasons);
}

TEST_F(BusyExcel, AnExcelThatStaysBusyCostsABoundedWait) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  fake.RefuseAsBusy(6, 1000000);
  const Rendering rendering = RenderThroughExcel(
      TableAndChart(12), {milliseconds(200), milliseconds(1000), milliseconds(200)});
  EXPECT_FALSE(rendering.shown);
  EXPECT_LT(rendering.calls, 150);
  EXPECT_TRUE(log.Mentions("(Excel stayed busy)")) << testing::PrintToString(log.reasons);
  EXPECT_EQ(fake.Record().liveObjects, 0);
}

// The message filter that was in place before the program's, which COM puts back when the
// program takes its own away: it then asks the stand-in how many of the program's objects are
// still alive. COM takes a reference to a filter it puts in place, so the last one taken while
// watching is the putting back.
class FilterBefore final : public IMessageFilter {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
      *out = static_cast<IMessageFilter*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the test's stack.
  STDMETHODIMP_(ULONG) AddRef() override {
    if (watching) liveWhenPutBack = FakeExcel::RecordFromAnotherThread().liveObjects;
    return 2;
  }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD, DWORD) override {
    return static_cast<DWORD>(-1);
  }
  STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) override {
    return PENDINGMSG_WAITDEFPROCESS;
  }

  std::atomic<bool> watching{false};
  std::optional<long> liveWhenPutBack;
};

// On Windows a busy Excel turns away the releases of its objects too, which only the program's
// filter tries again; let go of once the filter is gone, the workbook would stay, and with it
// Excel, unseen.
TEST_F(BusyExcel, BusyUntilAfterTheQuitItIsLetGoOfWholeBeforeTheFilterGoes) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  // Hwnd, Visible, DisplayAlerts, Workbooks and Add go through.
  fake.RefuseAsBusyFor(5, 4000, FakeBusy::ByMessageFilter);
  FilterBefore before;
  IMessageFilter* outer = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoRegisterMessageFilter(&before, &outer)));
  before.watching = true;
  const Rendering rendering = RenderThroughExcel(
      TableAndChart(12), {milliseconds(200), milliseconds(1000), milliseconds(300)});
  before.watching = false;
  CoRegisterMessageFilter(outer, nullptr);
  EXPECT_FALSE(rendering.rendered);
  EXPECT_TRUE(log.Mentions("(Excel stayed busy)")) << testing::PrintToString(log.reasons);
  ASSERT_TRUE(before.liveWhenPutBack) << "the program's filter was never taken away";
  EXPECT_EQ(*before.liveWhenPutBack, 0);
  const FakeExcelRecord record = fake.Record();
  EXPECT_FALSE(record.quit);
  EXPECT_EQ(record.liveObjects, 0);
}

}  // namespace
}  // namespace sheet::excel
