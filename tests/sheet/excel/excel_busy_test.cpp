// An Excel that refuses calls while busy: each refused call is tried again for a while, a block
// that stays refused goes row by row, and an Excel that stays busy costs a bounded wait.
#include <gtest/gtest.h>

#include <chrono>

#include "excel_test_fixture.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

class BusyExcel : public ExcelTest {};

TEST_F(BusyExcel, ARefusedTableIsTriedAgainAndArrivesWhole) {
  UseTerm(30);
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.RefuseBlocksOver(100, 2);
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  EXPECT_EQ(record.refusedAsBusy, 2);
  ExpectSameSheet(record, InProcessSheet());
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

TEST_F(BusyExcel, ABlockRefusedBeyondPatienceGoesRowByRow) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.RefuseBlocksOver(1, 1000000);
  RunThroughExcel({milliseconds(300), milliseconds(5000)});
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheet(record, InProcessSheet());
  EXPECT_TRUE(log.Mentions("Excel: A5:H18 was refused; it goes row by row"))
      << testing::PrintToString(log.reasons);
}

TEST_F(BusyExcel, AnExcelThatStaysBusyCostsABoundedWait) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.RefuseAsBusy(6, 1000000);
  const long calls = RunThroughExcel({milliseconds(200), milliseconds(1000), milliseconds(200)});
  EXPECT_LT(calls, 150);
  EXPECT_TRUE(log.Mentions("(Excel stayed busy)")) << testing::PrintToString(log.reasons);
  EXPECT_EQ(window.titleLines.back(), "10 万 1 年还款表");
  EXPECT_EQ(excel.Record().liveObjects, 0);
}

}  // namespace
}  // namespace sheet::excel
