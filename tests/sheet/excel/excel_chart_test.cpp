// The chart sheet through the Excel automation backend, against our own "Excel.Application": a
// sheet 还款图 behind the schedule with one chart of the schedule's own cells, made in a handful of
// calls whatever the term, and every failed step passed over without harm to the schedule.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_excel.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/com_handles.h"
#include "sheet/excel/excel_automation.h"
#include "support/fake_schedule_window.h"
#include "support/recording_log.h"

namespace sheet::excel {
namespace {

class ExcelChart : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    window.termIndex = 29;
    window.payment = "501.35";
  }
  void TearDown() override { CoUninitialize(); }

  void Generate() {
    FakeExcelRegistration registration(record, L"Excel.Application");
    ExcelAutomation excel(log);
    schedule::GenerateSchedule(window, excel, {}, log);
  }

  // The calls between the title's font, the schedule sheet's last step, and showing Excel.
  std::vector<std::wstring> ChartCalls() const {
    const auto& calls = record.invoked;
    const auto font = std::find(calls.rbegin(), calls.rend(), L"Size").base();
    const auto shown = std::find(calls.rbegin(), calls.rend(), L"Visible").base() - 1;
    return font < shown ? std::vector<std::wstring>(font, shown) : std::vector<std::wstring>{};
  }

  FakeScheduleWindow window;
  FakeExcelRecord record;
  RecordingLog log;
};

TEST_F(ExcelChart, SecondSheetChartsTheScheduleCellsInAHandfulOfCalls) {
  Generate();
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
  EXPECT_EQ(chart.source->sheet, 1);
  EXPECT_EQ(chart.source->address, "A5,D5,F5,A7:A366,D7:D366,F7:F366");
  EXPECT_EQ(chart.plotBy, 2);  // xlColumns
  EXPECT_EQ(chart.categoryLabels, 1);
  EXPECT_EQ(chart.seriesLabels, 1);
  EXPECT_TRUE(chart.hasLegend);
  EXPECT_EQ(chart.title, "10 万 30 年还款构成");
  EXPECT_EQ(chart.categoryTitle, "期数");
  EXPECT_EQ(chart.valueTitle, "元");
  EXPECT_EQ(chart.chartType, 76);  // xlAreaStacked
  // The headings the series take their names from, and the months, are in place.
  EXPECT_EQ(record.cells.at({5, 4}), CellValue{std::string("利息")});
  EXPECT_EQ(record.cells.at({5, 6}), CellValue{std::string("本金")});
  EXPECT_EQ(record.cells.at({366, 1}), CellValue{360.0});

  const auto calls = ChartCalls();
  EXPECT_LE(calls.size(), 12u);
  std::wcout << L"chart calls for 30 years (" << calls.size() << L"):";
  for (const auto& call : calls) std::wcout << L" " << call;
  std::wcout << L"\n";
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

TEST_F(ExcelChart, OneYearTakesAsManyCalls) {
  window.termIndex = 0;
  window.payment = "8,533.73";
  Generate();
  const std::size_t oneYear = ChartCalls().size();
  ASSERT_EQ(record.sheets.charts.size(), 1u);
  EXPECT_EQ(record.sheets.charts.front().source->address, "A5,D5,F5,A7:A18,D7:D18,F7:F18");

  record = FakeExcelRecord();
  window.termIndex = 29;
  window.payment = "501.35";
  Generate();
  EXPECT_EQ(ChartCalls().size(), oneYear);
}

struct FailedStep {
  const wchar_t* member;
  bool charted;  // whether the chart got its source
  long type;     // the chart type it ends with; 0 where there is no chart
  int active;    // the sheet in front
};

void PrintTo(const FailedStep& step, std::ostream* os) {
  *os << sheet::excel::Utf8(step.member, static_cast<int>(wcslen(step.member)));
}

class FailedChartSteps : public ExcelChart, public testing::WithParamInterface<FailedStep> {};

TEST_P(FailedChartSteps, ArePassedOverAndTheScheduleStandsWhole) {
  record.failing = {GetParam().member};
  Generate();
  const auto& charts = record.sheets.charts;
  EXPECT_EQ(charts.size(), GetParam().type ? 1u : 0u);
  if (!charts.empty()) {
    EXPECT_EQ(charts.front().source.has_value(), GetParam().charted);
    EXPECT_EQ(charts.front().chartType, GetParam().type);
  }
  EXPECT_EQ(record.sheets.active, GetParam().active);
  EXPECT_EQ(record.cells.at({366, 1}), CellValue{360.0});
  EXPECT_NEAR(std::get<double>(record.cells.at({366, 7})), 99998.67, 0.005);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(window.titleLines.back(), "10 万 30 年还款表");
  EXPECT_TRUE(log.Mentions("Excel: " + testing::PrintToString(GetParam()) + " failed"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.liveObjects, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, FailedChartSteps,
                         testing::Values(FailedStep{L"ChartObjects", false, 0, 1},
                                         FailedStep{L"Chart", false, 51, 1},
                                         FailedStep{L"ChartWizard", false, 76, 1},
                                         FailedStep{L"ChartType", true, 51, 1},
                                         FailedStep{L"Activate", true, 76, 2}),
                         [](const testing::TestParamInfo<FailedStep>& row) {
                           return testing::PrintToString(row.param);
                         });

}  // namespace
}  // namespace sheet::excel
