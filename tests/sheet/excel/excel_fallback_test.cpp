// Excel registered but failing at the press: the schedule goes the .xlsx way instead.
#include <gtest/gtest.h>

#include "excel_press_fixture.h"
#include "fake_excel_classes.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/first_available_automation.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "support/fake_spreadsheet_desktop.h"

namespace sheet::excel {
namespace {

struct BrokenServer {
  const wchar_t* program;
  const wchar_t* switches;
};

class RegisteredExcelThatFails : public ExcelPressTest,
                                 public testing::WithParamInterface<BrokenServer> {};

TEST_P(RegisteredExcelThatFails, HandsTheScheduleToTheWorkbookFileInstead) {
  ClassRegistration registration;
  registration.Server(kBrokenExcelClsid, ProgramFolder() + GetParam().program, GetParam().switches);
  registration.ProgramName(L"Excel.Application", kBrokenExcelClsid);
  ExcelAutomation excel(log);
  FakeSpreadsheetDesktop desktop(true);
  Workbook handed;
  xlsx::InProcessAutomation workbook(desktop, KeepWorkbookIn(handed), log);
  FirstAvailableAutomation spreadsheet({&excel, &workbook});
  ASSERT_TRUE(SpreadsheetIsInstalled(excel));

  schedule::GenerateSchedule(window, spreadsheet, conventions, log);
  EXPECT_EQ(handed, ExpectedWorkbook());
  EXPECT_TRUE(log.Mentions("Creating Excel.Application failed with"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(window.titleLines.back(), "10 万 1 年还款表");
}

INSTANTIATE_TEST_SUITE_P(ExcelBackend, RegisteredExcelThatFails,
                         testing::Values(BrokenServer{L"no_such_program.exe", L""},
                                         BrokenServer{L"fake_excel_server.exe", kFailToStart}),
                         [](const testing::TestParamInfo<BrokenServer>& server) {
                           return server.index == 0 ? "ProgramMissing" : "ProgramEndsAtOnce";
                         });

}  // namespace
}  // namespace sheet::excel
