#include <gtest/gtest.h>

#include <algorithm>

#include "schedule/generate_schedule.h"
#include "schedule/repayment_table_sheet.h"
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

  // The repayment table as the application was handed it.
  const sheet::Sheet& Table() {
    static const sheet::Sheet none;
    return recorder.rendered && !recorder.rendered->sheets.empty()
               ? recorder.rendered->sheets.front()
               : none;
  }
  sheet::CellValue Value(int row, int column) {
    const sheet::Cell* cell = Table().Find(row, column);
    return cell ? cell->value : sheet::CellValue{};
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
  FakeSpreadsheetDesktop desktop{true};
  RecordingLog log;
  sheet::xlsx::InProcessAutomation inner{desktop, sheet::xlsx::WriteXlsx, log};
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
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"title: 正在生成还款表，请稍候……", "web page",
                                                      "CreateApplication", "Render", "Show",
                                                      "title: 10 万 1 年还款表"}));
  EXPECT_EQ(window.titleLines,
            (std::vector<std::string>{"正在生成还款表，请稍候……", "10 万 1 年还款表"}));
  ASSERT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, LayoutOfTheTable) {
  Generate();
  const sheet::Sheet& table = Table();
  const std::vector<sheet::CellArea> merged = {{1, 1, 1, 9}, {2, 1, 2, 2}, {3, 1, 3, 2}};
  EXPECT_EQ(table.merges, merged);
  for (const auto& area : merged) {
    const auto alignment = table.AlignmentAt(area.firstRow, area.firstColumn);
    EXPECT_EQ(alignment.wrapText, false);
    EXPECT_EQ(alignment.orientation, 0);
    EXPECT_EQ(alignment.addIndent, false);
    EXPECT_EQ(alignment.shrinkToFit, true);
  }
  const double widths[] = {4, 10, 13, 11, 13, 13, 13, 13, 13, 13};
  for (int column = 1; column <= 10; ++column) {
    ASSERT_TRUE(table.columns.count(column)) << column;
    EXPECT_EQ(table.columns.at(column).width, widths[column - 1]) << column;
    EXPECT_EQ(table.NumberFormatAt(7, column),
              column >= 3 && column <= 9 ? "￥#,##0.00_);[Red](￥#,##0.00)" : "")
        << column;
  }
  // The summary's amounts and the headings above the currency columns take their format.
  EXPECT_EQ(table.NumberFormatAt(2, 4), "￥#,##0.00_);[Red](￥#,##0.00)");
  const auto& title = table.cells.at({1, 1});
  EXPECT_EQ(title.fontRuns, (std::vector<sheet::FontRun>{{1, 60, {"宋体", true, false, 20.0}}}));
  EXPECT_TRUE(table.name.empty());
  EXPECT_EQ(recorder.rendered->active, 0u);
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
  sheet::xlsx::InProcessAutomation inner{desktop, sheet::xlsx::WriteXlsx, log};
  RecordingAutomation recorder{inner};
  FakeScheduleWindow window;
  EXPECT_EQ(GenerateSchedule(window, recorder, {}, log), ScheduleOutcome::kShownNowhere);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"CreateApplication"});
  EXPECT_EQ(window.webPagesOpened, 1);
  EXPECT_EQ(window.titleLines,
            (std::vector<std::string>{"正在生成还款表，请稍候……", "10 万 1 年还款表"}));
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(log.Codes(), std::vector{sheet::SheetError::kNoApplication});
  EXPECT_TRUE(log.Mentions("no spreadsheet application showed the workbook"));
}

TEST_F(ScheduleGeneration, APartNoApplicationCanHoldIsLeftOutAndTheRestGoesOn) {
  // A title longer than a cell can hold, from an amount typed without a recalculation.
  window.amount = std::string(40000, '1');
  EXPECT_EQ(Generate(), ScheduleOutcome::kShown);
  EXPECT_EQ(Value(1, 1), sheet::CellValue{});
  EXPECT_TRUE(log.WasRefused("Sheet1!A1", sheet::SheetError::kTextDoesNotFit));
  EXPECT_EQ(Text(2, 1), "月利率: 0.3675");
  EXPECT_NEAR(Number(18, 8), 102404.76, 0.005);
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, FieldsThatAreNoNumbersLeaveTheirCellsOut) {
  window.payment = "";
  window.rate = "abc";
  Generate();
  EXPECT_EQ(Table().Find(2, 4), nullptr);
  EXPECT_EQ(Table().Find(7, 4), nullptr);
  // The principal repaid is the whole payment, now 0, where the interest is left out.
  EXPECT_EQ(Number(7, 6), 0);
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
  sheet::xlsx::InProcessAutomation firstInner{firstDesktop, sheet::xlsx::WriteXlsx, log};
  RecordingAutomation first{firstInner};
  sheet::xlsx::InProcessAutomation next{nextDesktop, sheet::xlsx::WriteXlsx, log};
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

INSTANTIATE_TEST_SUITE_P(AtEachStep, ApplicationThatCannotWork, testing::Values("Render", "Show"),
                         [](const testing::TestParamInfo<const char*>& step) {
                           return std::string(step.param);
                         });

TEST_F(TwoApplications, AFirstThatCannotWorkWithNoneBehindItReachesNobody) {
  first.fails = [](const std::string& call) { return call == "Render" || call == "Quit"; };
  EXPECT_EQ(GenerateSchedule(window, first, {}, log), ScheduleOutcome::kShownNowhere);
  EXPECT_EQ(first.calls, (std::vector<std::string>{"CreateApplication", "Render", "Quit",
                                                   "CreateNextApplication"}));
  EXPECT_TRUE(firstDesktop.opened.empty());
  EXPECT_TRUE(log.Mentions("no spreadsheet application showed the workbook"));
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
}

TEST(InterestAndPrincipalAreas, CoverTheHeadingsAndExactlyTheMonths) {
  const auto address = [](int months) {
    std::string joined;
    for (const auto& area : InterestAndPrincipalAreas(months)) {
      joined += (joined.empty() ? "" : ",") + sheet::AddressOf(area);
    }
    return joined;
  };
  EXPECT_EQ(address(12), "A5,D5,F5,A7:A18,D7:D18,F7:F18");
  EXPECT_EQ(address(360), "A5,D5,F5,A7:A366,D7:D366,F7:F366");
  EXPECT_EQ(address(1), "A5,D5,F5,A7,D7,F7");
}

TEST_F(ScheduleGeneration, ChartOfTheMonthsStandsOnASheetBehindTheTable) {
  window.termIndex = 29;
  window.payment = "501.35";
  Generate();
  ASSERT_GE(recorder.rendered->sheets.size(), 2u);
  const sheet::Sheet& charts = recorder.rendered->sheets[1];
  EXPECT_EQ(charts.name, "还款图");
  EXPECT_TRUE(charts.cells.empty());
  ASSERT_EQ(charts.charts.size(), 1u);
  const sheet::Chart& chart = charts.charts.front();
  EXPECT_EQ(chart.place, (sheet::ChartPlace{0, 0, 432, 288}));
  EXPECT_EQ(chart.type, sheet::ChartType::kAreaStacked);
  EXPECT_EQ(chart.sourceSheet, 0u);
  EXPECT_EQ(chart.source, InterestAndPrincipalAreas(360));
  EXPECT_EQ(chart.texts, (sheet::ChartTexts{"10 万 30 年还款构成", "期数", "元"}));
  EXPECT_TRUE(chart.hasLegend);
}

TEST_F(ScheduleGeneration, ReadsEachFieldOnceAtItsStart) {
  // An accessibility tool may change a field while a press waits on the application.
  window.onRead = [&] { window.amount = "20"; };
  Generate();
  EXPECT_EQ(Text(1, 1), std::string(17, ' ') + "10 万 1 年还款表   Varnelo软件提供");
  EXPECT_EQ(Number(6, 3), 100000);
  EXPECT_EQ(recorder.rendered->sheets[1].charts[0].texts.title, "10 万 1 年还款构成");
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  EXPECT_EQ(window.reads, 9);
}

TEST_F(ScheduleGeneration, NoTermMeansNoChart) {
  window.termIndex = -1;
  Generate();
  EXPECT_EQ(recorder.rendered->sheets.size(), 1u);
  EXPECT_TRUE(log.Mentions("the schedule has no month, so there is no chart"));
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, EqualPrincipalStandsBehindTheChart) {
  Generate();
  ASSERT_EQ(recorder.rendered->sheets.size(), 4u);
  EXPECT_EQ(sheet::TabNames(*recorder.rendered),
            (std::vector<std::string>{"Sheet1", "还款图", "等额本金", "提前还款"}));
  EXPECT_EQ(recorder.rendered->active, 0u);
  const sheet::Sheet& equalPrincipal = recorder.rendered->sheets[2];
  EXPECT_EQ(equalPrincipal.cells.at({7, 4}).value, sheet::CellValue{8700.83});
  EXPECT_TRUE(log.reasons.empty());
}

TEST_F(ScheduleGeneration, AnEqualPrincipalSheetThatCannotBeMadeLeavesTheRestWhole) {
  window.rate = "abc";
  EXPECT_EQ(Generate(), ScheduleOutcome::kShown);
  EXPECT_EQ(sheet::TabNames(*recorder.rendered), (std::vector<std::string>{"Sheet1", "还款图"}));
  EXPECT_EQ(Text(2, 1), "月利率: abc");
  EXPECT_EQ(Number(18, 1), 12);
  EXPECT_TRUE(log.Mentions("Equal principal: there is no 等额本金 sheet"));
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ScheduleGeneration, TablesKeepTheirHeadingsInViewAndPrintOnWholePages) {
  window.termIndex = 29;
  window.payment = "501.35";
  Generate();
  const auto& sheets = recorder.rendered->sheets;
  ASSERT_EQ(sheets.size(), 4u);
  for (const auto& [table, headings] : {std::pair{0, 5}, std::pair{2, 6}}) {
    SCOPED_TRACE(table);
    const sheet::Sheet& sheet = sheets[static_cast<std::size_t>(table)];
    EXPECT_EQ(sheet.frozen, (sheet::FrozenPanes{headings, 0}));
    sheet::PageSetup page;
    page.paper = sheet::PaperSize::kA4;
    page.orientation = sheet::PageOrientation::kPortrait;
    page.fit = sheet::FitToPages{1, 0};
    page.titleRows = sheet::RowSpan{1, headings};
    page.centreFooter = "第 &P 页，共 &N 页";
    page.centreHorizontally = true;
    page.printArea = sheet::CellArea{1, 1, 368, 8};  // A1:H368, down to the closing lines
    EXPECT_EQ(sheet.page, page);
  }
  EXPECT_EQ(sheets[1].page, sheet::PageSetup{});
  EXPECT_EQ(sheets[1].frozen, sheet::FrozenPanes{});
}

}  // namespace
}  // namespace schedule
