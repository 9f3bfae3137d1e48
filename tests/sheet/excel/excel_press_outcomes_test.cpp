// What a press comes to against an Excel that behaves as a real one may, each behaviour put into
// the stand-in in its own process: the schedule complete in Excel; Excel quit where it still
// answers, let go of, and the schedule handed over as a workbook file instead; or, where the file
// cannot be written either, a press that reaches nobody. Every wait is bounded: by the patience
// given here, and for a dialog by the time the stand-in keeps it up, since Wine's COM lets a
// cancelled call go only once it is answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>

#include "excel_test_fixture.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/first_available_automation.h"
#include "support/fake_spreadsheet_desktop.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

enum class Outcome { kCompleteInExcel, kFileInstead, kNotice };

struct Behaviour {
  const char* name;
  std::function<void(FakeExcel&)> injected;
  Outcome outcome;
  bool quitAnswered = true;  // whether Excel still answers when it is told to quit
  bool fileWritten = true;   // whether the workbook file can be written
};

void PrintTo(const Behaviour& behaviour, std::ostream* os) { *os << behaviour.name; }

class ExcelAtAPress : public ExcelTest, public testing::WithParamInterface<Behaviour> {};

TEST_P(ExcelAtAPress, EndsAsExpected) {
  const Behaviour& behaviour = GetParam();
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  ASSERT_TRUE(fake.Running());
  behaviour.injected(fake);
  ExcelAutomation excel(conventions, log, L"Excel.Application",
                        {milliseconds(300), milliseconds(2000)});
  FakeSpreadsheetDesktop desktop(true);
  xlsx::WorkbookData handed;
  xlsx::InProcessAutomation file(
      desktop, conventions,
      behaviour.fileWritten ? KeepWorkbookIn(handed)
                            : [](const xlsx::WorkbookData&, const auto&, auto&) { return false; },
      log);
  FirstAvailableAutomation spreadsheet({&excel, &file});

  const auto outcome = schedule::GenerateSchedule(window, spreadsheet, conventions, log);
  const FakeExcelRecord record = fake.Record();
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");

  if (behaviour.outcome == Outcome::kCompleteInExcel) {
    EXPECT_EQ(outcome, schedule::ScheduleOutcome::kShown);
    const xlsx::WorkbookData expected = InProcessWorkbook();
    ExpectSameSheet(record, expected.sheets.front());
    ExpectSameSheets(record, expected);
    // Alerts off while nobody sees Excel, on again before the user does, who keeps it.
    EXPECT_EQ(record.application,
              (std::vector<std::string>{"Visible=False", "DisplayAlerts=False",
                                        "DisplayAlerts=True", "Visible=True", "UserControl=True"}));
    EXPECT_TRUE(record.leftOpen);
    EXPECT_TRUE(handed.sheets.empty());
    EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
    return;
  }

  EXPECT_EQ(std::count(record.visibility.begin(), record.visibility.end(), true), 0);
  EXPECT_EQ(record.quit, behaviour.quitAnswered);
  EXPECT_FALSE(record.leftOpen);
  if (behaviour.outcome == Outcome::kFileInstead) {
    EXPECT_EQ(outcome, schedule::ScheduleOutcome::kShown);
    ASSERT_EQ(handed.sheets.size(), 2u);
    EXPECT_EQ(handed.sheets.front().cells.size(), InProcessSheet().cells.size());
    EXPECT_EQ(handed.sheets.front().cells.at({18, 1}).value, CellValue{12.0});
    EXPECT_EQ(handed.sheets.back().charts.size(), 1u);
    EXPECT_EQ(desktop.opened.size(), 1u);
  } else {
    EXPECT_EQ(outcome, schedule::ScheduleOutcome::kShownNowhere);
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(log.Mentions("its file could not be written"))
        << testing::PrintToString(log.reasons);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, ExcelAtAPress,
    testing::Values(
        // Every call turned away, as behind a first-run, activation or sign-in dialog.
        Behaviour{"RefusedByTheFilter", [](FakeExcel& fake) { fake.RefuseAsBusy(0, 1000000); },
                  Outcome::kFileInstead, false},
        Behaviour{"BusyInTheException",
                  [](FakeExcel& fake) { fake.RefuseAsBusy(30, 2, FakeBusy::InException); },
                  Outcome::kCompleteInExcel},
        Behaviour{"AcceptedThenBlocked",
                  [](FakeExcel& fake) {
                    fake.Block("Workbooks.Add");
                    fake.SetDialogTime(1500);
                  },
                  Outcome::kFileInstead},
        // An unlicensed Office in reduced-functionality mode.
        Behaviour{"WorkbooksAddFailing", [](FakeExcel& fake) { fake.Fail("Workbooks.Add"); },
                  Outcome::kFileInstead},
        Behaviour{"FirstBlockRefusedForGood", [](FakeExcel& fake) { fake.Fail("Value"); },
                  Outcome::kFileInstead},
        Behaviour{"SheetsInNewWorkbook3", [](FakeExcel& fake) { fake.SetSheetsInNewWorkbook(3); },
                  Outcome::kCompleteInExcel},
        Behaviour{"WorkbooksAddFailingAndNoFile",
                  [](FakeExcel& fake) { fake.Fail("Workbooks.Add"); }, Outcome::kNotice, true,
                  false}),
    [](const testing::TestParamInfo<Behaviour>& behaviour) {
      return std::string(behaviour.param.name);
    });

}  // namespace
}  // namespace sheet::excel
