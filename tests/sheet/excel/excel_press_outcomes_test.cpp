// What a press comes to against an Excel that behaves as a real one may, each behaviour put into
// the stand-in in its own process: the schedule complete in Excel; Excel quit where it still
// answers, without a question, let go of, and the schedule handed over as a workbook file
// instead; or, where the file cannot be written either, a press that reaches nobody. Through a
// busy Excel's long wait, the window of the press answers the messages sent to it. Every wait is
// bounded: by the patience given here, and for a dialog by the person who answers it, since
// Wine's COM lets a cancelled call go only once it is answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "excel_press_fixture.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/first_available_automation.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/window_asker.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

enum class Outcome { kCompleteInExcel, kFileInstead, kNotice };

constexpr BusyLimits kShortPatience{milliseconds(300), milliseconds(2000), milliseconds(300)};

struct Behaviour {
  const char* name;
  std::function<void(FakeExcel&)> injected;
  Outcome outcome;
  bool quitAnswered = true;  // whether Excel still answers when it is told to quit
  bool fileWritten = true;   // whether the workbook file can be written
  BusyLimits patience = kShortPatience;
  long dialogs = 0;  // that come up in Excel
  // Whether Excel's process stays though not shown, held by an answer that nobody took; none
  // where that is COM's doing and not the program's.
  std::optional<bool> leftOpen = false;
  // Whether the window of the press is asked throughout whether it answers.
  bool windowAsked = false;
  // What makes Excel work again for a second press with the same automation, whose outcome then
  // counts; none for one press.
  std::function<void(FakeExcel&)> clearedForASecondPress = {};
  // What else holds.
  std::function<void(const FakeExcelRecord&, const RecordingLog&)> also = {};
};

void PrintTo(const Behaviour& behaviour, std::ostream* os) { *os << behaviour.name; }

// The member calls that Excel was given after the last call of `member`.
std::vector<std::string> CallsAfter(const std::vector<std::string>& invoked, const char* member) {
  const auto last = std::find(invoked.rbegin(), invoked.rend(), member);
  return {last.base(), invoked.end()};
}

// What was set on Excel of its visibility and alerts, in order.
std::vector<std::string> VisibilityAndAlerts(const std::vector<std::string>& application) {
  std::vector<std::string> kept;
  for (const auto& setting : application) {
    if (!setting.starts_with("PrintCommunication")) kept.push_back(setting);
  }
  return kept;
}

class ExcelAtAPress : public ExcelPressTest, public testing::WithParamInterface<Behaviour> {};

TEST_P(ExcelAtAPress, EndsAsExpected) {
  const Behaviour& behaviour = GetParam();
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  ASSERT_TRUE(fake.Running());
  behaviour.injected(fake);
  ExcelAutomation excel(log, L"Excel.Application", behaviour.patience);
  FakeSpreadsheetDesktop desktop(true);
  Workbook handed;
  xlsx::InProcessAutomation file(
      desktop,
      behaviour.fileWritten ? KeepWorkbookIn(handed)
                            : [](const Workbook&, const auto&, auto&) { return false; },
      log);
  FirstAvailableAutomation spreadsheet({&excel, &file});

  // A window of the press's thread, as the program's is; it needs no display to answer messages.
  // The press comes from the window's message loop, which has just looked at the queue.
  const HWND pressWindow =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(pressWindow);
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  std::optional<WindowAsker> asker;
  if (behaviour.windowAsked) asker.emplace(pressWindow);
  auto outcome = schedule::GenerateSchedule(window, spreadsheet, conventions, log);
  if (behaviour.clearedForASecondPress) {
    behaviour.clearedForASecondPress(fake);
    handed = {};
    desktop.opened.clear();
    log.reasons.clear();
    outcome = schedule::GenerateSchedule(window, spreadsheet, conventions, log);
  }
  if (asker) {
    const auto answers = asker->Stop();
    EXPECT_GT(answers.asked, 0);
    EXPECT_EQ(answers.unanswered, 0) << "of " << answers.asked;
  }
  DestroyWindow(pressWindow);
  const FakeExcelRecord record = fake.Record();
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_EQ(record.dialogs, behaviour.dialogs);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  if (behaviour.also) behaviour.also(record, log);

  if (behaviour.outcome == Outcome::kCompleteInExcel) {
    EXPECT_EQ(outcome, schedule::ScheduleOutcome::kShown);
    ExpectSameSheets(record, ExpectedWorkbook());
    // Alerts off while nobody sees Excel, on again before the user does, who keeps it.
    EXPECT_EQ(VisibilityAndAlerts(record.application),
              (std::vector<std::string>{"Visible=False", "DisplayAlerts=False",
                                        "DisplayAlerts=True", "Visible=True", "UserControl=True"}));
    EXPECT_TRUE(record.leftOpen);
    EXPECT_TRUE(handed.sheets.empty());
    EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
    return;
  }

  EXPECT_EQ(std::count(record.visibility.begin(), record.visibility.end(), true), 0);
  EXPECT_EQ(record.quit, behaviour.quitAnswered);
  if (behaviour.leftOpen) {
    EXPECT_EQ(record.leftOpen, *behaviour.leftOpen);
  }
  if (behaviour.outcome == Outcome::kFileInstead) {
    EXPECT_EQ(outcome, schedule::ScheduleOutcome::kShown);
    // The file has the very book that Excel was handed.
    EXPECT_EQ(handed, ExpectedWorkbook());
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
        // Whether Excel's process stays depends on what COM does with the answer to the call
        // given up on, which it may hold for nobody (as Wine's does) or let go of.
        Behaviour{.name = "AcceptedThenBlocked",
                  .injected = [](FakeExcel& fake) { fake.Block("Workbooks.Add"); },
                  .outcome = Outcome::kFileInstead,
                  .dialogs = 1,
                  .leftOpen = std::nullopt,
                  .also =
                      [](const FakeExcelRecord&, const RecordingLog& log) {
                        EXPECT_TRUE(
                            log.Mentions("Excel: Add failed with 0x80010002 (Excel left it "
                                         "unanswered past its patience)"))
                            << testing::PrintToString(log.reasons);
                      }},
        // An unlicensed Office in reduced-functionality mode.
        Behaviour{"WorkbooksAddFailing", [](FakeExcel& fake) { fake.Fail("Workbooks.Add"); },
                  Outcome::kFileInstead},
        Behaviour{"FirstBlockRefusedForGood", [](FakeExcel& fake) { fake.Fail("Value"); },
                  Outcome::kFileInstead},
        Behaviour{"SheetsInNewWorkbook3", [](FakeExcel& fake) { fake.SetSheetsInNewWorkbook(3); },
                  Outcome::kCompleteInExcel},
        Behaviour{"WorkbooksAddFailingAndNoFile",
                  [](FakeExcel& fake) { fake.Fail("Workbooks.Add"); }, Outcome::kNotice, true,
                  false},
        // Long past the point where Windows marks a window that does not answer "Not responding".
        Behaviour{
            .name = "BusyForEightSecondsAtALaterCall",
            .injected =
                [](FakeExcel& fake) { fake.RefuseAsBusyFor(40, 8000, FakeBusy::InException); },
            .outcome = Outcome::kCompleteInExcel,
            .patience = {},
            .windowAsked = true},
        // The same, turned away through COM's message filter, whose pauses the program spends
        // answering the window rather than in COM's own wait.
        Behaviour{
            .name = "BusyForEightSecondsThroughTheMessageFilter",
            .injected =
                [](FakeExcel& fake) { fake.RefuseAsBusyFor(40, 8000, FakeBusy::ByMessageFilter); },
            .outcome = Outcome::kCompleteInExcel,
            .patience = {},
            .windowAsked = true},
        // Busy past the press's whole patience, so that the schedule goes as the file, and
        // answering again by the quit, which has an allowance of its own.
        Behaviour{
            .name = "BusyPastThePatienceThenAnsweringTheQuit",
            .injected =
                [](FakeExcel& fake) { fake.RefuseAsBusyFor(40, 3000, FakeBusy::InException); },
            .outcome = Outcome::kFileInstead,
            .patience = {milliseconds(300), milliseconds(2000), milliseconds(3000)},
            .also =
                [](const FakeExcelRecord& record, const RecordingLog& log) {
                  EXPECT_EQ(CallsAfter(record.invoked, "Saved"), std::vector<std::string>{"Quit"});
                  EXPECT_FALSE(log.Mentions("did not quit")) << testing::PrintToString(log.reasons);
                }},
        Behaviour{"LaterBlockRefusedForGood",
                  [](FakeExcel& fake) { fake.RefuseCellsOfRows(10, 10); }, Outcome::kFileInstead},
        // The 等额本金 sheet, made third, is as much of the schedule as Sheet1: no hole in it is
        // shown as whole either.
        Behaviour{"EqualPrincipalBlockRefusedForGood",
                  [](FakeExcel& fake) { fake.RefuseCellsOfRows(10, 10, 3); },
                  Outcome::kFileInstead},
        Behaviour{"DisplayAlertsRefusedAndALaterFailure",
                  [](FakeExcel& fake) {
                    fake.Fail("DisplayAlerts");
                    fake.RefuseCellsOfRows(10, 10);
                  },
                  Outcome::kFileInstead},
        // Busy for the whole allowance, then working again: a call it takes after that is waited
        // for as long as a call may be, not cancelled at the first heartbeat.
        Behaviour{.name = "CallTakenOnceTheWholeAllowanceIsSpent",
                  .injected =
                      [](FakeExcel& fake) {
                        fake.RefuseAsBusy(10, 4, FakeBusy::InException);
                        fake.Block("Application.Visible");
                        fake.AnswerDialogsAfter(500);
                      },
                  .outcome = Outcome::kCompleteInExcel,
                  .patience = {milliseconds(2000), milliseconds(1500), milliseconds(300)},
                  .dialogs = 2},
        Behaviour{"BusyInWCode",
                  [](FakeExcel& fake) { fake.RefuseAsBusy(30, 2, FakeBusy::InExceptionWCode); },
                  Outcome::kCompleteInExcel},
        // A refusal at one press is no reason to give up on Excel at the next.
        Behaviour{.name = "SecondPressOnceTheFirstCellsAreTakenAgain",
                  .injected = [](FakeExcel& fake) { fake.RefuseCellsOfRows(1, 1); },
                  .outcome = Outcome::kCompleteInExcel,
                  .clearedForASecondPress = [](FakeExcel& fake) { fake.RefuseCellsOfRows(0, 0); }},
        // The cells after the first would be taken, but none may go, nor their formats.
        Behaviour{.name = "FirstCellsRefusedAndNothingSentAfter",
                  .injected = [](FakeExcel& fake) { fake.RefuseCellsOfRows(1, 1); },
                  .outcome = Outcome::kFileInstead,
                  .also =
                      [](const FakeExcelRecord& record, const RecordingLog&) {
                        EXPECT_TRUE(record.SheetAt(0)->cells.empty())
                            << record.SheetAt(0)->cells.size() << " cells";
                        EXPECT_EQ(CallsAfter(record.invoked, "Value"),
                                  (std::vector<std::string>{"Saved", "Quit"}));
                      }},
        // Quit without a question all the same: alerts off again, the workbook marked saved.
        Behaviour{.name = "VisibleRefused",
                  .injected = [](FakeExcel& fake) { fake.Fail("Visible"); },
                  .outcome = Outcome::kFileInstead,
                  .also =
                      [](const FakeExcelRecord& record, const RecordingLog&) {
                        EXPECT_EQ(VisibilityAndAlerts(record.application).back(),
                                  "DisplayAlerts=False");
                        EXPECT_EQ(CallsAfter(record.invoked, "Visible"),
                                  (std::vector<std::string>{"DisplayAlerts", "Saved", "Quit"}));
                      }}),
    [](const testing::TestParamInfo<Behaviour>& behaviour) {
      return std::string(behaviour.param.name);
    });

}  // namespace
}  // namespace sheet::excel
