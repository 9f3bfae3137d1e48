// The schedule through the Excel automation backend, against an automation object of our own
// registered as "Excel.Application": the same sheet as the in-process workbook, few calls, every
// reference given back, and failures passed over.
#include "sheet/excel/excel_automation.h"

#include <gtest/gtest.h>

#include "fake_excel.h"
#include "schedule/generate_schedule.h"
#include "sheet/local_number_format.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/workbook_data.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace sheet::excel {
namespace {

class ExcelBackend : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }

  xlsx::WorkbookData InProcessSchedule() {
    FakeSpreadsheetDesktop desktop(true);
    xlsx::WorkbookData kept;
    xlsx::InProcessAutomation automation(
        desktop, {},
        [&](const xlsx::WorkbookData& book, const auto&, auto&) {
          kept = book;
          return true;
        },
        log);
    FakeScheduleWindow same = window;
    schedule::GenerateSchedule(same, automation, {}, log);
    return kept;
  }

  FakeScheduleWindow window;
  FakeExcelRecord record;
  RecordingLog log;
};

TEST_F(ExcelBackend, ScheduleEqualsTheInProcessWorkbookCellForCell) {
  window.termIndex = 29;
  window.payment = "501.35";
  window.total = "180486.64";
  window.interest = "80486.64";
  long calls = 0;
  {
    FakeExcelRegistration registration(record, L"Excel.Application");
    ExcelAutomation excel(log);
    ASSERT_TRUE(SpreadsheetIsInstalled(excel));
    schedule::GenerateSchedule(window, excel, {}, log);
    calls = excel.Calls();
  }
  const xlsx::WorkbookData expected = InProcessSchedule();
  const xlsx::SheetData& sheet = expected.sheets.front();

  ASSERT_EQ(record.cells.size(), sheet.cells.size());
  for (const auto& [place, cell] : sheet.cells) {
    const auto at = record.cells.find(place);
    ASSERT_NE(at, record.cells.end()) << place.first << "," << place.second;
    EXPECT_EQ(at->second, cell.value) << place.first << "," << place.second;
  }
  EXPECT_EQ(record.merges, sheet.merges);
  for (const auto& [column, data] : sheet.columns) {
    EXPECT_EQ(record.columnWidths[column], data.width.value_or(-1)) << column;
    EXPECT_EQ(FileNumberFormat(record.columnFormats[column], {}).value_or("?"), data.numberFormat)
        << column;
  }
  const auto& font = record.fonts["A1:K1:1,60"];
  EXPECT_EQ(font.name, "宋体");
  EXPECT_EQ(font.style, "加粗");
  EXPECT_EQ(font.size, 20);
  for (const char* merged : {"A1:I1", "A2:B2", "A3:B3"}) {
    const std::map<std::wstring, long> flags = {{L"WrapText", 0},
                                                {L"Orientation", 0},
                                                {L"AddIndent", 0},
                                                {L"ShrinkToFit", 1},
                                                {L"MergeCells", 1}};
    EXPECT_EQ(record.rangeFlags[merged], flags) << merged;
  }
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));

  // The cells travel in blocks: a few dozen calls for 360 months instead of thousands, and the
  // chart on the second sheet takes a dozen more with the look-ups of its members' names.
  const auto valueCalls = std::count(record.invoked.begin(), record.invoked.end(), L"Value");
  EXPECT_LE(valueCalls, 10);
  EXPECT_LE(calls, 80 + 16);
  std::cout << "calls into the application for 30 years: " << calls << " (" << record.invoked.size()
            << " member calls, " << record.nameLookUps << " name look-ups)\n";
  EXPECT_EQ(record.liveObjects, 0);
}

TEST_F(ExcelBackend, MissingProgramNameCreatesNothing) {
  FakeExcelRegistration registration(record, nullptr);
  ExcelAutomation excel(log);
  EXPECT_FALSE(SpreadsheetIsInstalled(excel));
  schedule::GenerateSchedule(window, excel, {}, log);
  EXPECT_EQ(record.applicationsCreated, 0);
  EXPECT_EQ(window.webPagesOpened, 1);
  EXPECT_EQ(window.titleLines.back(), "10 万 1 年还款表");
}

TEST_F(ExcelBackend, ProbeAsksTheRegistrationOnly) {
  FakeExcelRegistration registration(record, L"Excel.Application");
  ExcelAutomation excel(log);
  EXPECT_TRUE(SpreadsheetIsInstalled(excel));
  EXPECT_EQ(record.applicationsCreated, 0);
}

TEST_F(ExcelBackend, FailingMembersArePassedOverAndTheRestGoesOn) {
  record.failing = {L"ColumnWidth", L"MergeCells"};
  {
    FakeExcelRegistration registration(record, L"Excel.Application");
    ExcelAutomation excel(log);
    schedule::GenerateSchedule(window, excel, {}, log);
  }
  EXPECT_TRUE(record.columnWidths.empty());
  EXPECT_TRUE(record.merges.empty());
  EXPECT_TRUE(log.Mentions("Excel: ColumnWidth failed with 0x80020009"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.columnFormats.size(), 7u);
  EXPECT_EQ(record.cells.at({18, 1}), CellValue{12.0});
  EXPECT_NEAR(std::get<double>(record.cells.at({18, 7})), 99999.94, 0.005);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(window.titleLines.back(), "10 万 1 年还款表");
  EXPECT_EQ(record.liveObjects, 0);
}

TEST_F(ExcelBackend, FailedValueBlockLeavesItsCellsToExcel) {
  record.failing = {L"Value"};
  {
    FakeExcelRegistration registration(record, L"Excel.Application");
    ExcelAutomation excel(log);
    schedule::GenerateSchedule(window, excel, {}, log);
  }
  EXPECT_TRUE(record.cells.empty());
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
}

}  // namespace
}  // namespace sheet::excel
