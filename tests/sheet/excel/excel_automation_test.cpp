// The schedule through the Excel backend against the stand-in, which runs in a process of its own
// and speaks English or Chinese: the same sheet as the in-process workbook for one and thirty
// years with Excel busy for a moment in the middle, few calls, every reference given back, and
// failures passed over.
#include "sheet/excel/excel_automation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "excel_test_fixture.h"
#include "schedule/generate_schedule.h"

namespace sheet::excel {
namespace {

// The creation, the member calls and the look-ups of their names, as the README counts them.
constexpr long kCallsForAnyTerm = 86;

struct Run {
  FakeLanguage language;
  int years;
};

class ExcelBackend : public ExcelTest, public testing::WithParamInterface<Run> {};

TEST_P(ExcelBackend, EndsWithTheInProcessWorkbooksCellsThoughBusyOnTheWay) {
  UseTerm(GetParam().years);
  FakeExcel excel(L"Excel.Application", GetParam().language);
  ASSERT_TRUE(excel.Running());
  excel.RefuseAsBusy(30, 2);
  const long calls = RunThroughExcel();

  const FakeExcelRecord record = excel.Record();
  const xlsx::WorkbookData expected = InProcessWorkbook();
  ExpectSameSheet(record, expected.sheets.front());
  ExpectSameSheets(record, expected);
  EXPECT_EQ(record.refusedAsBusy, 2);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
  // The cells travel in blocks and the chart takes a handful of calls: the same few dozen for
  // 12 months as for 360 instead of thousands, and one more for each refused call tried again.
  EXPECT_EQ(calls, kCallsForAnyTerm + record.refusedAsBusy);
  std::cout << "calls into the application for " << GetParam().years
            << (GetParam().years == 1 ? " year: " : " years: ") << calls << " ("
            << record.invoked.size() << " member calls, " << record.nameLookUps
            << " name look-ups, 2 of them tried again)\n";
}

INSTANTIATE_TEST_SUITE_P(
    EnglishAndChinese, ExcelBackend,
    testing::Values(Run{FakeLanguage::English, 1}, Run{FakeLanguage::English, 30},
                    Run{FakeLanguage::Chinese, 1}, Run{FakeLanguage::Chinese, 30}),
    [](const testing::TestParamInfo<Run>& run) {
      return std::string(run.param.language == FakeLanguage::English ? "English" : "Chinese") +
             std::to_string(run.param.years) + "Years";
    });

class ExcelBackendFails : public ExcelTest {};

TEST_F(ExcelBackendFails, MissingProgramNameCreatesNothing) {
  FakeExcel excel(nullptr, FakeLanguage::Chinese);
  ExcelAutomation automation({}, log);
  EXPECT_FALSE(SpreadsheetIsInstalled(automation));
  schedule::GenerateSchedule(window, automation, {}, log);
  EXPECT_EQ(excel.Record().applicationsCreated, 0);
  EXPECT_EQ(window.webPagesOpened, 1);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
}

TEST_F(ExcelBackendFails, ProbeAsksTheRegistrationOnly) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  ExcelAutomation automation({}, log);
  EXPECT_TRUE(SpreadsheetIsInstalled(automation));
  EXPECT_EQ(excel.Record().applicationsCreated, 0);
}

TEST_F(ExcelBackendFails, FailingMembersArePassedOverAndTheRestGoesOn) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.Fail("ColumnWidth,MergeCells");
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  EXPECT_TRUE(record.columnWidths.empty());
  EXPECT_TRUE(record.merges.empty());
  EXPECT_TRUE(log.Mentions("Excel: ColumnWidth failed with 0x800A03EC"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.columnFormats.size(), 7u);
  EXPECT_EQ(record.cells.at({18, 1}).value, CellValue{12.0});
  EXPECT_NEAR(std::get<double>(record.cells.at({18, 7}).value), 99999.94, 0.005);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  EXPECT_EQ(record.liveObjects, 0);
}

// An Excel that takes no values at all costs a few tries, not one for each cell, and is quit
// unseen.
TEST_F(ExcelBackendFails, RefusedValuesLeaveTheirCellsToExcelAfterAFewTries) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.Fail("Value");
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  EXPECT_TRUE(std::all_of(record.cells.begin(), record.cells.end(), [](const auto& cell) {
    return std::holds_alternative<std::monostate>(cell.second.value);
  }));
  const auto valueCalls = std::count(record.invoked.begin(), record.invoked.end(), "Value");
  EXPECT_LE(valueCalls, 30);
  EXPECT_TRUE(log.Mentions("did not go through, so the schedule would have a hole"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false}));
  EXPECT_TRUE(record.quit);
  EXPECT_EQ(record.liveObjects, 0);
}

}  // namespace
}  // namespace sheet::excel
