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
  Workbook book;
  book.sheets.resize(GetParam().besideItsCells ? 1 : 2);
  Sheet& cells = book.sheets.front();
  cells.At(1, 2).value = std::string("利息");
  for (int row = 2; row <= last; ++row) {
    cells.At(row, 1).value = row - 1.0;
    cells.At(row, 2).value = row * 10.0;
  }
  Chart& chart = book.sheets.back().charts.emplace_back();
  chart.place = {0, 0, 432, 288};  // the schedule chart's size
  chart.type = ChartType::kAreaStacked;
  chart.source = {{1, 1, last, 2}};
  RecordingLog log;
  ASSERT_TRUE(WriteXlsx(book, file, log)) << testing::PrintToString(log.reasons);

  const std::string axes = ReadPart(file, "xl/charts/chart1.xml");
  ASSERT_NE(axes.find("<c:catAx>"), std::string::npos);
  EXPECT_EQ(axes.find("rot=\"-5400000\"") != std::string::npos, GetParam().upright);
  EXPECT_NE(axes.find("<c:f>Sheet1!$B$2:$B$" + std::to_string(last) + "</c:f>"), std::string::npos);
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

// A chart that refers to its cells by a sheet's name, which is the sheet's own name or the one a
// new sheet gets; a title that would read as a reference to a cell is left out rather than shown as
// something else, and a chart whose source plots nothing goes without a word to the reader.
class WrittenChartTexts : public WrittenPackage<int> {};

TEST_F(WrittenChartTexts, ThatWouldReadAsReferencesAreLeftOut) {
  Workbook book;
  Sheet& cells = book.sheets.emplace_back();
  cells.name = "明细";
  cells.At(1, 2).value = std::string("利息");
  cells.At(2, 1).value = 1.0;
  cells.At(2, 2).value = 367.5;
  Sheet& charts = book.sheets.emplace_back();
  Chart chart;
  chart.place = {0, 0, 432, 288};
  chart.source = {{1, 1, 2, 2}};
  chart.texts = {"=Sheet1!A1 万 1 年还款构成", "期数", "元"};
  charts.charts.push_back(chart);
  chart.source = {{1, 1, 2, 1}};
  charts.charts.push_back(chart);
  RecordingLog log;
  ASSERT_TRUE(WriteXlsx(book, file, log)) << testing::PrintToString(log.reasons);
  const std::string xml = ReadPart(file, "xl/charts/chart1.xml");
  EXPECT_NE(xml.find("<c:f>'明细'!$B$2</c:f>"), std::string::npos) << xml;
  EXPECT_TRUE(log.Mentions(
      "Writing chart 1 of sheet Sheet2: its title \"=Sheet1!A1 万 1 年还款构成\" is left out"))
      << testing::PrintToString(log.reasons);
  EXPECT_TRUE(log.Mentions("Writing chart 2 of sheet Sheet2: left out, it plots nothing"));
}

}  // namespace
}  // namespace sheet::xlsx
