// The chart sheet through the Excel backend against the stand-in: a sheet 还款图 behind the
// schedule with one chart of the schedule's own cells, made in a handful of calls whatever the
// term, tried again where Excel is busy, and every failed step passed over without harm to the
// schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "excel_test_fixture.h"

namespace sheet::excel {
namespace {

constexpr long kColumns = 2;        // xlColumns
constexpr long kAreaStacked = 76;   // xlAreaStacked
constexpr long kNewChartType = 51;  // xlColumnClustered

class ExcelChart : public ExcelTest {
 protected:
  // The schedule through the stand-in in `language`, with the members in `failing` answering
  // with an error.
  FakeExcelRecord Generate(FakeLanguage language = FakeLanguage::Chinese,
                           const std::string& failing = {}, long busyAfter = 0) {
    FakeExcel excel(L"Excel.Application", language);
    EXPECT_TRUE(excel.Running());
    if (!failing.empty()) excel.Fail(failing);
    if (busyAfter > 0) excel.RefuseAsBusy(busyAfter, 2);
    RunThroughExcel();
    return excel.Record();
  }
};

// The member calls from the sheets' collection, the chart's first step, to showing Excel, whose
// alerts come on first; the cells that wait in the buffers go before the first of them.
std::vector<std::string> ChartCalls(const FakeExcelRecord& record) {
  const auto& calls = record.invoked;
  const auto first = std::find(calls.rbegin(), calls.rend(), "Worksheets").base() - 1;
  const auto shown = std::find(calls.rbegin(), calls.rend(), "DisplayAlerts").base() - 1;
  return first < shown ? std::vector<std::string>(first, shown) : std::vector<std::string>{};
}

class ChartInEveryLanguage : public ExcelChart, public testing::WithParamInterface<FakeLanguage> {};

TEST_P(ChartInEveryLanguage, SecondSheetChartsTheScheduleCellsInAHandfulOfCalls) {
  UseTerm(30);
  const FakeExcelRecord record = Generate(GetParam());
  const FakeExcelSheets& sheets = record.sheets;
  EXPECT_EQ(sheets.order, (std::vector<int>{1, 2}));
  EXPECT_EQ(sheets.names.at(2), "还款图");
  EXPECT_EQ(sheets.active, 1);
  ASSERT_EQ(sheets.charts.size(), 1u);
  const FakeExcelChart& chart = sheets.charts.front();
  EXPECT_EQ(chart.sheet, 2);
  EXPECT_GT(chart.width, 0);
  EXPECT_GT(chart.height, 0);
  ASSERT_TRUE(chart.source);
  EXPECT_EQ(*chart.source, (FakePlace{1, "A5,D5,F5,A7:A366,D7:D366,F7:F366"}));
  EXPECT_EQ(chart.plotBy, kColumns);
  EXPECT_EQ(chart.categoryLabels, 1);
  EXPECT_EQ(chart.seriesLabels, 1);
  EXPECT_TRUE(chart.hasLegend);
  EXPECT_EQ(chart.title, "10 万 30 年还款构成");
  EXPECT_EQ(chart.categoryTitle, "期数");
  EXPECT_EQ(chart.valueTitle, "元");
  EXPECT_EQ(chart.chartType, kAreaStacked);
  // The headings the series take their names from, and the months, are in place.
  EXPECT_EQ(record.cells.at({5, 4}).value, CellValue{std::string("利息")});
  EXPECT_EQ(record.cells.at({5, 6}).value, CellValue{std::string("本金")});
  EXPECT_EQ(record.cells.at({366, 1}).value, CellValue{360.0});

  const auto calls = ChartCalls(record);
  EXPECT_LE(calls.size(), 12u);
  std::cout << "chart calls for 30 years (" << calls.size() << "):";
  for (const auto& call : calls) std::cout << " " << call;
  std::cout << "\n";
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, ChartInEveryLanguage,
                         testing::Values(FakeLanguage::English, FakeLanguage::Chinese),
                         [](const testing::TestParamInfo<FakeLanguage>& language) {
                           return language.param == FakeLanguage::English ? "English" : "Chinese";
                         });

TEST_F(ExcelChart, OneYearTakesAsManyCalls) {
  const FakeExcelRecord oneYear = Generate();
  ASSERT_EQ(oneYear.sheets.charts.size(), 1u);
  ASSERT_TRUE(oneYear.sheets.charts.front().source);
  EXPECT_EQ(oneYear.sheets.charts.front().source->address, "A5,D5,F5,A7:A18,D7:D18,F7:F18");

  UseTerm(30);
  EXPECT_EQ(ChartCalls(Generate()), ChartCalls(oneYear));
}

// Refused as busy at its first step, the chart is tried again and stands as it would have.
TEST_F(ExcelChart, ABusyExcelIsWaitedOutAtTheFirstStep) {
  const FakeExcelRecord calm = Generate();
  const auto& invoked = calm.invoked;
  const auto first = std::find(invoked.rbegin(), invoked.rend(), "Worksheets").base() - 1;
  const long before = static_cast<long>(first - invoked.begin());

  const FakeExcelRecord busy = Generate(FakeLanguage::Chinese, {}, before);
  EXPECT_EQ(busy.refusedAsBusy, 2);
  EXPECT_EQ(busy.sheets.order, calm.sheets.order);
  EXPECT_EQ(busy.sheets.names, calm.sheets.names);
  EXPECT_EQ(busy.sheets.active, 1);
  EXPECT_EQ(busy.sheets.charts, calm.sheets.charts);
  EXPECT_EQ(ChartCalls(busy), ChartCalls(calm));
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

struct FailedStep {
  const char* member;
  bool charted;  // whether the chart got its source
  long type;     // the chart type it ends with; 0 where there is no chart
  int active;    // the sheet in front
};

void PrintTo(const FailedStep& step, std::ostream* os) { *os << step.member; }

class FailedChartSteps : public ExcelChart, public testing::WithParamInterface<FailedStep> {};

TEST_P(FailedChartSteps, ArePassedOverAndTheScheduleStandsWhole) {
  UseTerm(30);
  const FakeExcelRecord record = Generate(FakeLanguage::Chinese, GetParam().member);
  const auto& charts = record.sheets.charts;
  EXPECT_EQ(charts.size(), GetParam().type ? 1u : 0u);
  if (!charts.empty()) {
    EXPECT_EQ(charts.front().source.has_value(), GetParam().charted);
    EXPECT_EQ(charts.front().chartType, GetParam().type);
  }
  EXPECT_EQ(record.sheets.active, GetParam().active);
  ExpectSameSheet(record, InProcessSheet());
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(window.titleLines.back(), "10 万 30 年还款表");
  EXPECT_TRUE(log.Mentions("Excel: " + std::string(GetParam().member) + " failed"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.liveObjects, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, FailedChartSteps,
                         testing::Values(FailedStep{"ChartObjects", false, 0, 1},
                                         FailedStep{"Chart", false, kNewChartType, 1},
                                         FailedStep{"ChartWizard", false, kAreaStacked, 1},
                                         FailedStep{"ChartType", true, kNewChartType, 1},
                                         FailedStep{"Activate", true, kAreaStacked, 2}),
                         [](const testing::TestParamInfo<FailedStep>& row) {
                           return std::string(row.param.member);
                         });

}  // namespace
}  // namespace sheet::excel
