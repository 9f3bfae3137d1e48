#include <gtest/gtest.h>

#include <algorithm>

#include "schedule/generate_schedule.h"
#include "schedule/schedule_sheet.h"
#include "sheet/first_available_automation.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_automation.h"
#include "support/recording_log.h"

namespace schedule {
namespace {

class ScheduleGeneration : public testing::Test {
 protected:
  ScheduleOutcome Generate() { return GenerateSchedule(window, recorder, {}, log); }

  sheet::CellValue Value(int row, int column) {
    const auto value = recorder.sheet->Cells(row, column);
    return value ? *value : sheet::CellValue{};
  }
  double Number(int row, int column) {
    const auto value = Value(row, column);
    const auto* number = std::get_if<double>(&value);
    EXPECT_NE(number, nullptr) << "row " << row << ", column " << column;
    return number ? *number : 0;
  }
  std::string Text(int row, int column) {
    const auto value = Value(row, column);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "(no text)";
  }
  std::vector<std::string> CallsMatching(const std::string& part) {
    std::vector<std::string> matching;
    std::copy_if(recorder.calls.begin(), recorder.calls.end(), std::back_inserter(matching),
                 [&](const std::string& call) { return call.find(part) != std::string::npos; });
    return matching;
  }
  std::string FirstMatching(const std::string& part) {
    const auto matching = CallsMatching(part);
    return matching.empty() ? "(none)" : matching.front();
  }
  std::string LastMatching(const std::string& part) {
    const auto matching = CallsMatching(part);
    return matching.empty() ? "(none)" : matching.back();
  }
  std::size_t IndexOf(const std::string& call) {
    return static_cast<std::size_t>(std::find(recorder.calls.begin(), recorder.calls.end(), call) -
                                    recorder.calls.begin());
  }
  // Whether the first call that begins with `first` came before the first that begins with
  // `second`; false when either is missing.
  testing::AssertionResult Before(const std::string& first, const std::string& second) {
    const auto find = [&](const std::string& start) {
      return std::find_if(recorder.calls.begin(), recorder.calls.end(),
                          [&](const std::string& call) { return call.starts_with(start); });
    };
    const auto a = find(first);
    const auto b = find(second);
    if (a == recorder.calls.end()) return testing::AssertionFailure() << first << " is missing";
    if (b == recorder.calls.end()) return testing::AssertionFailure() << second << " is missing";
    if (a < b) return testing::AssertionSuccess();
    return testing::AssertionFailure() << second << " came before " << first;
  }

  FakeSpreadsheetDesktop desktop{true};
  RecordingLog log;
  sheet::xlsx::InProcessAutomation inner{desktop, {}, sheet::xlsx::WriteXlsx, log};
  RecordingAutomation recorder{inner};
  FakeScheduleWindow window;
};

TEST_F(ScheduleGeneration, TitleAndSummaryComeFromTheWindowsFields) {
  Generate();
  EXPECT_EQ(Text(1, 1), std::string(17, ' ') + "10 万 1 年还款表   Varnelo软件提供");
  EXPECT_EQ(Text(2, 1), "月利率: 0.3675");
  EXPECT_EQ(Text(2, 3), "月供金额");
  EXPECT_EQ(Number(2, 4), 8533.73);
  EXPECT_EQ(Text(2, 5), "总利息");
  EXPECT_EQ(Number(2, 6), 2404.81);
  EXPECT_EQ(Text(2, 7), "贷款金额");
  EXPECT_EQ(Number(2, 8), 100000);
  EXPECT_EQ(Text(3, 1), "年限: 1年");
  EXPECT_EQ(Text(3, 7), "总还款金额");
  EXPECT_EQ(Number(3, 8), 102404.81);
  EXPECT_EQ(Value(4, 1), sheet::CellValue{});
  const char* headings[] = {"期数",     "还款时间", "剩余本金", "利息",
                            "累计利息", "本金",     "累计本金", "累计还款"};
  for (int column = 1; column <= 8; ++column) EXPECT_EQ(Text(5, column), headings[column - 1]);
}

TEST_F(ScheduleGeneration, WorkedExampleHoldsToTheCent) {
  Generate();
  EXPECT_EQ(Number(6, 1), 0);
  EXPECT_EQ(Value(6, 2), (sheet::CellValue{sheet::Date{2026, 1, 31}}));
  EXPECT_EQ(Number(6, 3), 100000);
  for (int column = 4; column <= 8; ++column) EXPECT_EQ(Number(6, column), 0);

  const struct {
    int row;
    double k, remaining, interest, totalInterest, principal, totalPrincipal, totalPaid;
  } rows[] = {
      {7, 1, 100000.00, 367.50, 367.50, 8166.23, 8166.23, 8533.73},
      {8, 2, 91833.77, 337.49, 704.99, 8196.24, 16362.47, 17067.46},
      {9, 3, 83637.53, 307.37, 1012.36, 8226.36, 24588.83, 25601.19},
      {18, 12, 8502.54, 31.25, 2404.82, 8502.48, 99999.94, 102404.76},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Number(r.row, 1), r.k);
    EXPECT_NEAR(Number(r.row, 3), r.remaining, 0.005);
    EXPECT_NEAR(Number(r.row, 4), r.interest, 0.005);
    EXPECT_NEAR(Number(r.row, 5), r.totalInterest, 0.005);
    EXPECT_NEAR(Number(r.row, 6), r.principal, 0.005);
    EXPECT_NEAR(Number(r.row, 7), r.totalPrincipal, 0.005);
    EXPECT_NEAR(Number(r.row, 8), r.totalPaid, 0.005);
  }
}

TEST_F(ScheduleGeneration, DatesCountEachMonthFromToday) {
  Generate();
  EXPECT_EQ(Value(7, 2), (sheet::CellValue{sheet::Date{2026, 2, 28}}));
  EXPECT_EQ(Value(8, 2), (sheet::CellValue{sheet::Date{2026, 3, 31}}));
  EXPECT_EQ(Value(9, 2), (sheet::CellValue{sheet::Date{2026, 4, 30}}));
  EXPECT_EQ(Value(18, 2), (sheet::CellValue{sheet::Date{2027, 1, 31}}));
}

struct TermCase {
  int termIndex;
  std::string payment;
  int lastRow;
};

class Terms : public ScheduleGeneration, public testing::WithParamInterface<TermCase> {};

TEST_P(Terms, FillOneRowAMonthAndCloseBelow) {
  window.termIndex = GetParam().termIndex;
  window.payment = GetParam().payment;
  Generate();
  const int last = GetParam().lastRow;
  EXPECT_EQ(Number(last, 1), last - 6);
  const std::string address = "https://www.varnelo.example/";
  EXPECT_EQ(Text(last + 1, 1),
            std::string(16, ' ') + "此表数据仅供参考   KestmoorVarnelo软件免费提供  " + address);
  EXPECT_EQ(Text(last + 2, 1),
            std::string(17, ' ') + "KestmoorVarnelo软件承接各类软件开发，网站开发  " + address);
  EXPECT_EQ(Value(last + 3, 1), sheet::CellValue{});
  EXPECT_EQ(Value(last + 1, 2), sheet::CellValue{});
}

INSTANTIATE_TEST_SUITE_P(OneAndThirtyYears, Terms,
                         testing::Values(TermCase{0, "8,533.73", 18}, TermCase{29, "501.35", 366}));

TEST_F(ScheduleGeneration, CentRoundedPaymentLeavesAFewCentsOwedAfterThirtyYears) {
  window.termIndex = 29;
  window.payment = "501.35";
  Generate();
  EXPECT_NEAR(100000 - Number(366, 7), 1.33, 0.005);
}

TEST_F(ScheduleGeneration, PaymentTypedByHandDrivesTheTable) {
  window.payment = "1000";
  Generate();
  EXPECT_EQ(Number(2, 4), 1000);
  EXPECT_NEAR(Number(7, 6), 632.50, 0.005);
  EXPECT_EQ(Number(7, 8), 1000);
  EXPECT_EQ(Number(18, 8), 12000);
}

TEST_F(ScheduleGeneration, NewAmountWithoutRecalculationMeetsTheOldFigures) {
  window.amount = "20";
  Generate();
  EXPECT_EQ(Text(1, 1), std::string(17, ' ') + "20 万 1 年还款表   Varnelo软件提供");
  EXPECT_EQ(Number(2, 8), 200000);
  EXPECT_EQ(Number(6, 3), 200000);
  EXPECT_EQ(Number(2, 4), 8533.73);
  EXPECT_EQ(Number(2, 6), 2404.81);
  EXPECT_EQ(window.LastTitleLine(), "20 万 1 年还款表");
}

TEST_F(ScheduleGeneration, StepsRunInTheirOrder) {
  window.onEvent = [&](const std::string& event) { recorder.calls.push_back(event); };
  Generate();
  const std::vector<std::string> opening = {"title: 正在生成还款表，请稍候……",
                                            "web page",
                                            "CreateApplication",
                                            "Visible=0",
                                            "Workbooks",
                                            "Add",
                                            "Worksheets(1)",
                                            "Range(A1:I1)",
                                            "Range(A1:I1).WrapText=0",
                                            "Range(A1:I1).Orientation=0",
                                            "Range(A1:I1).AddIndent=0",
                                            "Range(A1:I1).ShrinkToFit=1",
                                            "Range(A1:I1).MergeCells=1",
                                            "Range(A2:B2)"};
  ASSERT_GE(recorder.calls.size(), opening.size());
  EXPECT_EQ(std::vector<std::string>(recorder.calls.begin(), recorder.calls.begin() + 14), opening);

  const std::vector<std::string> summaryOrder = {
      "Cells(1,1)=", "Cells(2,1)=", "Cells(2,3)=", "Cells(2,4)=", "Cells(2,5)=", "Cells(2,6)=",
      "Cells(2,7)=", "Cells(2,8)=", "Cells(3,1)=", "Cells(3,7)=", "Cells(3,8)="};
  std::vector<std::string> summary;
  for (const auto& call : recorder.calls) {
    if (call.starts_with("Cells(1,") || call.starts_with("Cells(2,") ||
        call.starts_with("Cells(3,")) {
      if (call.find('=') != std::string::npos)
        summary.push_back(call.substr(0, call.find('=') + 1));
    }
  }
  EXPECT_EQ(summary, summaryOrder);
  EXPECT_EQ(FirstMatching("Cells(2,4)="), "Cells(2,4)=t:￥8,533.73");

  EXPECT_TRUE(Before("Range(A3:B3).MergeCells=1", "Cells(1,1)="));
  EXPECT_TRUE(Before("Cells(3,8)=", "Cells(5,1)=t:期数"));
  EXPECT_TRUE(Before("Cells(5,8)=t:累计还款", "Columns(A:A).ColumnWidth=4"));
  EXPECT_EQ(CallsMatching("ColumnWidth").size(), 10u);
  EXPECT_EQ(LastMatching("ColumnWidth"), "Columns(J:J).ColumnWidth=13");
  EXPECT_TRUE(Before("Columns(J:J).ColumnWidth=13",
                     "Columns(C:C).NumberFormatLocal=￥#,##0.00_);[红色](￥#,##0.00)"));
  EXPECT_EQ(CallsMatching("NumberFormatLocal").size(), 7u);
  EXPECT_TRUE(
      Before("Columns(I:I).NumberFormatLocal=￥#,##0.00_);[红色](￥#,##0.00)", "Cells(6,1)=n:0"));

  // A month reads the sheet as it goes: ten reads and eight writes, columns A to H in order.
  const auto firstOfRow7 = IndexOf("Cells(7,1)=n:1");
  ASSERT_LE(firstOfRow7 + 18, recorder.calls.size());
  const std::vector<std::string> row7(recorder.calls.begin() + static_cast<long>(firstOfRow7),
                                      recorder.calls.begin() + static_cast<long>(firstOfRow7) + 18);
  EXPECT_EQ(row7, (std::vector<std::string>{
                      "Cells(7,1)=n:1", "Cells(7,2)=d:2026-02-28", "Cells(6,3)?", "Cells(6,6)?",
                      "Cells(7,3)=n:100000", "Cells(7,3)?", "Cells(7,4)=n:367.5", "Cells(6,5)?",
                      "Cells(7,4)?", "Cells(7,5)=n:367.5", "Cells(2,4)?", "Cells(7,4)?",
                      "Cells(7,6)=n:8166.23", "Cells(6,7)?", "Cells(7,6)?", "Cells(7,7)=n:8166.23",
                      "Cells(2,4)?", "Cells(7,8)=n:8533.73"}));

  // Once the sheet is complete, the application is asked whether it took the cells; then comes
  // the chart, and the workbook is shown with the sheet in front.
  const std::string chart = "Worksheets.Add.ChartObjects.Add(0,0,432,288).Chart";
  const std::vector<std::string> closing(recorder.calls.end() - 15, recorder.calls.end());
  EXPECT_EQ(
      closing,
      (std::vector<std::string>{
          "Range(A1:K1)", "Range(A1:K1).Characters(1,60)", "Range(A1:K1).Characters(1,60).Font",
          "Range(A1:K1).Characters(1,60).Font.Name=宋体",
          "Range(A1:K1).Characters(1,60).Font.FontStyle=加粗",
          "Range(A1:K1).Characters(1,60).Font.Size=20", "Works",
          "Worksheets.Add(After:=Worksheets(1))", "Worksheets.Add.Name=还款图", chart,
          chart + ".ChartWizard(Worksheets(1).Range(A5,D5,F5,A7:A18,D7:D18,F7:F18),"
                  "10 万 1 年还款构成,期数,元)",
          chart + ".ChartType=76", "Activate", "Visible=1", "title: 10 万 1 年还款表"}));
  EXPECT_EQ(window.titleLines,
            (std::vector<std::string>{"正在生成还款表，请稍候……", "10 万 1 年还款表"}));
  ASSERT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, WebPageOpensBeforeTheWorkbookIsShown) {
  std::size_t shownBeforeWebPage = 99;
  window.onEvent = [&](const std::string& event) {
    if (event == "web page") shownBeforeWebPage = desktop.opened.size();
  };
  Generate();
  EXPECT_EQ(shownBeforeWebPage, 0u);
  EXPECT_EQ(window.webPagesOpened, 1);
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, EachPressMakesANewWorkbookAndOpensThePageAgain) {
  Generate();
  Generate();
  EXPECT_EQ(window.webPagesOpened, 2);
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_NE(desktop.opened[0].file, desktop.opened[1].file);
}

TEST(ScheduleWithoutSpreadsheet, SkipsEveryStepButOpensThePageAndRestoresTheTitle) {
  FakeSpreadsheetDesktop desktop{false};
  RecordingLog log;
  sheet::xlsx::InProcessAutomation inner{desktop, {}, sheet::xlsx::WriteXlsx, log};
  RecordingAutomation recorder{inner};
  FakeScheduleWindow window;
  EXPECT_EQ(GenerateSchedule(window, recorder, {}, log), ScheduleOutcome::kShownNowhere);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"CreateApplication"});
  EXPECT_EQ(window.webPagesOpened, 1);
  EXPECT_EQ(window.titleLines,
            (std::vector<std::string>{"正在生成还款表，请稍候……", "10 万 1 年还款表"}));
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_TRUE(log.Mentions("none is found"));
  EXPECT_TRUE(log.Mentions("no spreadsheet application showed the workbook"));
}

TEST_F(ScheduleGeneration, FailedStepIsPassedOverAndTheRestGoesOn) {
  recorder.fails = [](const std::string& call) {
    return call == "Range(A2:B2)" || call.starts_with("Cells(8,3)=") ||
           call == "Columns(D:D).ColumnWidth=11";
  };
  EXPECT_EQ(Generate(), ScheduleOutcome::kShown);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Value(8, 3)));
  // Row 9 reads the empty C8 as 0 and carries on.
  EXPECT_NEAR(Number(9, 3), -8533.73, 0.005);
  EXPECT_LT(IndexOf("Range(A3:B3).MergeCells=1"), recorder.calls.size());
  EXPECT_NEAR(Number(18, 8), 102404.76, 0.005);
  EXPECT_EQ(recorder.calls.back(), "Visible=1");
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, FieldsThatAreNoNumbersLeaveTheirCellsOut) {
  window.payment = "";
  window.rate = "abc";
  Generate();
  EXPECT_TRUE(CallsMatching("Cells(2,4)=").empty());
  EXPECT_TRUE(CallsMatching("Cells(7,4)=").empty());
  EXPECT_EQ(Text(2, 1), "月利率: abc");
  EXPECT_EQ(Number(18, 1), 12);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  EXPECT_TRUE(log.Mentions("the payment field \"\" is not a number"));
  EXPECT_TRUE(log.Mentions("D2 is left out"));
  EXPECT_TRUE(log.Mentions("the rate field \"abc\" is not a number"));
}

// An application that cannot work is quit before the next one takes the schedule: one that gives
// no workbook or no sheet, does not take every cell, or does not show the workbook.
class TwoApplications : public testing::Test {
 protected:
  FakeSpreadsheetDesktop firstDesktop{true};
  FakeSpreadsheetDesktop nextDesktop{true};
  RecordingLog log;
  sheet::xlsx::InProcessAutomation firstInner{firstDesktop, {}, sheet::xlsx::WriteXlsx, log};
  RecordingAutomation first{firstInner};
  sheet::xlsx::InProcessAutomation next{nextDesktop, {}, sheet::xlsx::WriteXlsx, log};
  sheet::FirstAvailableAutomation choices{{&first, &next}};
  FakeScheduleWindow window;
};

class ApplicationThatCannotWork : public TwoApplications,
                                  public testing::WithParamInterface<const char*> {};

TEST_P(ApplicationThatCannotWork, IsQuitAndTheNextOneShowsTheSchedule) {
  const std::string failing = GetParam();
  first.fails = [&](const std::string& call) { return call == failing; };
  EXPECT_EQ(GenerateSchedule(window, choices, {}, log), ScheduleOutcome::kShown);
  const auto failed = std::find(first.calls.begin(), first.calls.end(), failing);
  ASSERT_NE(failed, first.calls.end());
  EXPECT_EQ(first.calls.back(), "Quit");
  EXPECT_EQ(std::count(failed, first.calls.end(), "Quit"), 1);
  EXPECT_TRUE(firstDesktop.opened.empty());
  EXPECT_EQ(nextDesktop.opened.size(), 1u);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, ApplicationThatCannotWork,
                         testing::Values("Add", "Worksheets(1)", "Works", "Visible=1"),
                         [](const testing::TestParamInfo<const char*>& step) {
                           const std::string name = step.param;
                           return name == "Add"             ? std::string("NoWorkbook")
                                  : name == "Worksheets(1)" ? std::string("NoSheet")
                                  : name == "Works"         ? std::string("NoCellTaken")
                                                            : std::string("NotShown");
                         });

TEST_F(TwoApplications, AFirstThatCannotWorkWithNoneBehindItReachesNobody) {
  first.fails = [](const std::string& call) { return call == "Works"; };
  EXPECT_EQ(GenerateSchedule(window, first, {}, log), ScheduleOutcome::kShownNowhere);
  EXPECT_EQ(first.calls.back(), "CreateNextApplication");
  EXPECT_TRUE(firstDesktop.opened.empty());
  EXPECT_TRUE(log.Mentions("the application did not take every cell"));
  EXPECT_TRUE(log.Mentions("no spreadsheet application showed the workbook"));
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
}

TEST(InterestAndPrincipalAddress, CoversTheHeadingsAndExactlyTheMonths) {
  EXPECT_EQ(InterestAndPrincipalAddress(12), "A5,D5,F5,A7:A18,D7:D18,F7:F18");
  EXPECT_EQ(InterestAndPrincipalAddress(360), "A5,D5,F5,A7:A366,D7:D366,F7:F366");
  EXPECT_EQ(InterestAndPrincipalAddress(1), "A5,D5,F5,A7,D7,F7");
}

TEST_F(ScheduleGeneration, FailedChartStepsLeaveTheScheduleAsItIs) {
  for (const char* failing : {"Worksheets.Add(", ".ChartObjects.Add(", ".ChartWizard(", ".Name="}) {
    SCOPED_TRACE(failing);
    recorder.calls.clear();
    recorder.fails = [&](const std::string& call) {
      return call.starts_with("Worksheets.Add") && call.find(failing) != std::string::npos;
    };
    Generate();
    EXPECT_NEAR(Number(18, 8), 102404.76, 0.005);
    EXPECT_EQ(recorder.calls.back(), "Visible=1");
    EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  }
  EXPECT_EQ(desktop.opened.size(), 4u);
  EXPECT_TRUE(log.Mentions("Chart: there is no sheet for the chart"));
  EXPECT_TRUE(log.Mentions("Chart: there is no chart on its sheet"));
}

TEST_F(ScheduleGeneration, NoTermMeansNoChart) {
  window.termIndex = -1;
  Generate();
  EXPECT_TRUE(CallsMatching("Worksheets.Add").empty());
  EXPECT_TRUE(log.Mentions("the schedule has no month, so there is no chart"));
  EXPECT_EQ(desktop.opened.size(), 1u);
}

}  // namespace
}  // namespace schedule
