// Presses against an Excel that the press gives up on, each in the process COM starts for it as
// it starts Excel: held by a dialog from its start, slow to start or never starting, answering a
// call as cancelled that it carries out all the same, dying in the middle of the rows. Each press
// ends within its bound, the window answering throughout; the schedule goes whole as the workbook
// file; no Excel of the press stays behind; and an Excel that the user started before the press
// is still there. Wine's COM neither cancels a call nor tries a refused one again, so the
// stand-in answers as Windows' COM would.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "excel_press_fixture.h"
#include "fake_excel_classes.h"
#include "fake_excel_of_its_own.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/first_available_automation.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/window_asker.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

// Short, so that the tests are: a call, the whole, the quit, the start (which under Wine takes a
// second or two of its own), and the end of an Excel given up on.
constexpr BusyLimits kShortPatience{milliseconds(300), milliseconds(1000), milliseconds(300),
                                    milliseconds(6000), milliseconds(500)};
// For a start that does not come: past its patience, and well before it would come.
constexpr BusyLimits kShortStart{milliseconds(300), milliseconds(1000), milliseconds(300),
                                 milliseconds(2000), milliseconds(500)};

struct GivenUp {
  const char* name;
  std::wstring switches;
  milliseconds bound;       // within which the press ends
  const char* logged = "";  // what the log says besides, where anything
  BusyLimits patience = kShortPatience;
  bool shownInExcel = false;  // the start was slow, but within its patience
};

void PrintTo(const GivenUp& excel, std::ostream* os) { *os << excel.name; }

class AnExcelOfItsOwn : public ExcelPressTest, public testing::WithParamInterface<GivenUp> {};

TEST_P(AnExcelOfItsOwn, EndsWithinItsBoundAndLeavesNoExcelOfThePressBehind) {
  const GivenUp& excel = GetParam();
  const UsersExcel users;
  ASSERT_TRUE(users.Running());
  const FakeExcelOfItsOwn started(excel.switches);
  ExcelAutomation automation(log, L"Excel.Application", excel.patience);
  FakeSpreadsheetDesktop desktop(true);
  Workbook handed;
  xlsx::InProcessAutomation file(desktop, KeepWorkbookIn(handed), log);
  FirstAvailableAutomation spreadsheet({&automation, &file});

  // A window of the press's thread, as the program's is, asked throughout whether it answers.
  const HWND pressWindow =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(pressWindow);
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  std::optional<WindowAsker> asker(std::in_place, pressWindow);
  const ULONGLONG began = GetTickCount64();
  const auto outcome = schedule::GenerateSchedule(window, spreadsheet, conventions, log);
  const auto took = milliseconds(GetTickCount64() - began);
  const auto answers = asker->Stop();
  asker.reset();
  DestroyWindow(pressWindow);

  EXPECT_LT(took.count(), excel.bound.count());
  EXPECT_GT(answers.asked, 0);
  EXPECT_EQ(answers.unanswered, 0) << "of " << answers.asked;
  EXPECT_EQ(outcome, schedule::ScheduleOutcome::kShown);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  if (excel.shownInExcel) {
    EXPECT_TRUE(handed.sheets.empty()) << testing::PrintToString(log.reasons);
    EXPECT_EQ(started.Running().size(), 1u) << "the Excel shown is the user's";
  } else {
    EXPECT_EQ(handed, ExpectedWorkbook()) << testing::PrintToString(log.reasons);
    EXPECT_EQ(desktop.opened.size(), 1u);
    EXPECT_TRUE(started.Running().empty()) << started.Running().size() << " left running";
  }
  if (*excel.logged) {
    EXPECT_TRUE(log.Mentions(excel.logged)) << testing::PrintToString(log.reasons);
  }
  EXPECT_TRUE(users.Running()) << "the user's Excel was ended";
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, AnExcelOfItsOwn,
    testing::Values(
        // A first-run, activation or sign-in dialog: every call turned away, the quit's too.
        GivenUp{"HeldByADialogFromItsStart", kDialogFromTheStart, milliseconds(10000),
                "still ran, let go of and hidden; it is ended"},
        GivenUp{.name = "SlowToStartWithinItsPatience",
                .switches = std::wstring(kRegisterAfter) + L"1000",
                .bound = milliseconds(10000),
                .shownInExcel = true},
        // A licence or safe-mode prompt before it registers.
        GivenUp{"SlowToStartPastItsPatience", std::wstring(kRegisterAfter) + L"10000",
                milliseconds(5000), "(Excel did not start within its patience)", kShortStart},
        GivenUp{"NeverStarting", kNeverRegister, milliseconds(5000),
                "(Excel did not start within its patience)", kShortStart},
        // The sheet is added all the same, and the answer's reference keeps Excel running.
        GivenUp{"SheetAddedThoughCancelled", std::wstring(kCancelled) + L"Worksheets.Add",
                milliseconds(10000), "it may still carry out, so it cannot work"},
        GivenUp{"HiddenThoughCancelled", std::wstring(kCancelled) + L"Visible", milliseconds(10000),
                "it may still carry out, so it cannot work"},
        GivenUp{"DyingInTheRows", std::wstring(kDieAtRow) + L"10", milliseconds(10000)}),
    [](const testing::TestParamInfo<GivenUp>& excel) { return std::string(excel.param.name); });

}  // namespace
}  // namespace sheet::excel
