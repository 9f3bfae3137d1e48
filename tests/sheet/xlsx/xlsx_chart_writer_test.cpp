// A chart as it goes into the file: its category labels stand upright where they do not fit side by
// side, and a sheet of charts alone is printed on one page, where a sheet with cells keeps its own
// page set-up.
#include "sheet/xlsx/xlsx_chart_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sheet/xlsx/xlsx_writer.h"
#include "support/recording_log.h"
#include "written_package.h"

namespace sheet::xlsx {
namespace {

struct ChartCase {
  const char* name;
  int categories;
  bool besideItsCells;  // on the sheet of the cells it plots, rather than a sheet of its own
  bool upright;
  bool fitToPage;
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class WrittenCharts : public WrittenPackage<ChartCase> {};

TEST_P(WrittenCharts, StandTheirLabelsAsTheyFitAndFitASheetOfTheirOwn) {
  const int last = GetParam().categories + 1;
  WorkbookData book;
  SheetData& cells = book.sheets.emplace_back();
  cells.name = "Sheet1";
  cells.Cell(1, 2).value = std::string("利息");
  for (int row = 2; row <= last; ++row) {
    cells.Cell(row, 1).value = row - 1.0;
    cells.Cell(row, 2).value = row * 10.0;
  }
  SheetData& chartSheet = GetParam().besideItsCells ? cells : book.sheets.emplace_back();
  if (!GetParam().besideItsCells) chartSheet.name = "Sheet2";
  ChartData& chart = chartSheet.charts.emplace_back();
  chart.place = {0, 0, 432, 288};  // the schedule chart's size
  chart.type = XlChartType::kAreaStacked;
  chart.series.push_back(
      {{"Sheet1", {1, 2, 1, 2}}, {"Sheet1", {2, 1, last, 1}}, {"Sheet1", {2, 2, last, 2}}});
  RecordingLog log;
  ASSERT_TRUE(WriteXlsx(book, file, log)) << testing::PrintToString(log.reasons);

  const std::string axes = ReadPart(file, "xl/charts/chart1.xml");
  ASSERT_NE(axes.find("<c:catAx>"), std::string::npos);
  EXPECT_EQ(axes.find("rot=\"-5400000\"") != std::string::npos, GetParam().upright);
  const std::string sheet = ReadPart(
      file, GetParam().besideItsCells ? "xl/worksheets/sheet1.xml" : "xl/worksheets/sheet2.xml");
  ASSERT_NE(sheet.find("<drawing "), std::string::npos);
  EXPECT_EQ(sheet.find("fitToPage=\"1\"") != std::string::npos, GetParam().fitToPage);
}

INSTANTIATE_TEST_SUITE_P(Charts, WrittenCharts,
                         testing::Values(ChartCase{"ThirteenMonths", 13, false, false, true},
                                         ChartCase{"FourteenMonths", 14, false, true, true},
                                         ChartCase{"ThirtyYears", 360, false, true, true},
                                         ChartCase{"BesideItsCells", 14, true, true, false}),
                         [](const testing::TestParamInfo<ChartCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace sheet::xlsx
