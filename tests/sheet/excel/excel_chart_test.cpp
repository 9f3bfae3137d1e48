// The press's chart through Excel against the stand-in: the sheet 还款图 behind the table with the
// book's chart of the table's own cells, made in a handful of calls whatever the term, tried again
// where Excel is busy, and every failed step passed over without harm to the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "excel_press_fixture.h"

namespace sheet::excel {
namespace {

constexpr long kAreaStacked = 76;   // xlAreaStacked
constexpr long kNewChartType = 51;  // xlColumnClustered

class ExcelChart : public ExcelPressTest {
 protected:
  // The press through the stand-in in `language`, with the members in `failing` answering with
  // an error, and Excel busy for two calls after the first `busyAfter`.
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

// The member calls that make the chart, from ChartObjects to ChartType.
std::vector<std::string> ChartCalls(const FakeExcelRecord& record) {
  const auto& calls = record.invoked;
  const auto first = std::find(calls.begin(), calls.end(), "ChartObjects");
  const auto last = std::find(calls.rbegin(), calls.rend(), "ChartType").base();
  return first < last ? std::vector<std::string>(first, last) : std::vector<std::string>{};
}

class ChartInEveryLanguage : public ExcelChart, public testing::WithParamInterface<FakeLanguage> {};

TEST_P(ChartInEveryLanguage, SecondSheetChartsTheTablesCellsInAHandfulOfCalls) {
  UseTerm(30);
  const FakeExcelRecord record = Generate(GetParam());
  const Workbook expected = ExpectedWorkbook();
  ExpectSameSheets(record, expected);
  ASSERT_EQ(record.workbook.charts.size(), 1u);
  EXPECT_EQ(record.SheetAt(1)->name, "还款图");
  EXPECT_EQ(record.workbook.charts.front().chartType, kAreaStacked);

  const auto calls = ChartCalls(record);
  EXPECT_EQ(calls, (std::vector<std::string>{"ChartObjects", "Add", "Chart", "Range", "ChartWizard",
                                             "ChartType"}));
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
  ExpectSameSheets(oneYear, ExpectedWorkbook());
  UseTerm(30);
  EXPECT_EQ(ChartCalls(Generate()), ChartCalls(oneYear));
}

// Refused as busy at its first step, the chart is tried again and stands as it would have.
TEST_F(ExcelChart, ABusyExcelIsWaitedOutAtTheFirstStep) {
  const FakeExcelRecord calm = Generate();
  const auto& invoked = calm.invoked;
  const auto first = std::find(invoked.begin(), invoked.end(), "ChartObjects");
  const long before = static_cast<long>(first - invoked.begin());

  const FakeExcelRecord busy = Generate(FakeLanguage::Chinese, {}, before);
  EXPECT_EQ(busy.refusedAsBusy, 2);
  EXPECT_EQ(busy.workbook, calm.workbook);
  EXPECT_EQ(ChartCalls(busy), ChartCalls(calm));
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

struct FailedStep {
  const char* member;
  bool charted;  // whether the chart got its source
  long type;     // the chart type it ends with; 0 where there is no chart
  // Whether a sheet could be brought to the front: the book's own, and each with frozen panes
  // for them; else the sheet added last stays in front, and no panes are frozen.
  bool activated = true;
};

void PrintTo(const FailedStep& step, std::ostream* os) { *os << step.member; }

class FailedChartSteps : public ExcelChart, public testing::WithParamInterface<FailedStep> {};

TEST_P(FailedChartSteps, ArePassedOverAndTheTableStandsWhole) {
  UseTerm(30);
  const FakeExcelRecord record = Generate(FakeLanguage::Chinese, GetParam().member);
  const auto& charts = record.workbook.charts;
  EXPECT_EQ(charts.size(), GetParam().type ? 1u : 0u);
  if (!charts.empty()) {
    EXPECT_EQ(charts.front().source.has_value(), GetParam().charted);
    EXPECT_EQ(charts.front().chartType, GetParam().type);
  }
  Workbook expected = ExpectedWorkbook();
  if (!GetParam().activated) expected.sheets.front().frozen = {};
  ExpectSameSheet(*record.SheetAt(0), expected.sheets.front(), TabNames(expected).front(),
                  "the table");
  EXPECT_EQ(record.workbook.active, GetParam().activated ? record.workbook.order.at(expected.active)
                                                         : record.workbook.order.back());
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(window.titleLines.back(), "10 万 30 年还款表");
  EXPECT_TRUE(log.Mentions("Excel: " + std::string(GetParam().member) + " failed"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.liveObjects, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, FailedChartSteps,
                         testing::Values(FailedStep{"ChartObjects", false, 0},
                                         FailedStep{"Chart", false, kNewChartType},
                                         FailedStep{"ChartWizard", false, kAreaStacked},
                                         FailedStep{"ChartType", true, kNewChartType},
                                         FailedStep{"Activate", true, kAreaStacked, false}),
                         [](const testing::TestParamInfo<FailedStep>& row) {
                           return std::string(row.param.member);
                         });

}  // namespace
}  // namespace sheet::excel
