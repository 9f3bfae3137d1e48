// Sheets added behind others, their names and which is in front, and charts of cells of another
// sheet, in the in-process workbook and in the file it becomes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sheet/xlsx/chart_data.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/workbook_data.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace sheet::xlsx {
namespace {

constexpr ChartPlace kPlace{0, 0, 432, 288};

class InProcessCharts : public testing::Test {
 protected:
  void SetUp() override {
    application = automation.CreateApplication();
    ASSERT_TRUE(application);
    workbook = application->Workbooks()->Add();
    first = workbook->Worksheets(1);
    ASSERT_TRUE(first);
  }

  // The workbook as it is handed to the file writer.
  WorkbookData Shown() {
    EXPECT_TRUE(application->SetVisible(true));
    return kept;
  }

  FakeSpreadsheetDesktop desktop{true};
  RecordingLog log;
  WorkbookData kept;
  InProcessAutomation automation{desktop,
                                 {},
                                 [this](const WorkbookData& book, const auto& file, auto& reasons) {
                                   kept = book;
                                   return WriteXlsx(book, file, reasons);
                                 },
                                 log};
  std::unique_ptr<XlApplication> application;
  std::unique_ptr<XlWorkbook> workbook;
  std::unique_ptr<XlWorksheet> first;
};

std::vector<std::string> Names(const WorkbookData& book) {
  std::vector<std::string> names;
  for (const auto& sheet : book.sheets) names.push_back(sheet.name + (sheet.active ? "*" : ""));
  return names;
}

TEST_F(InProcessCharts, AddedSheetStandsRightBehindAndComesToTheFront) {
  auto second = workbook->AddWorksheet(*first);
  ASSERT_TRUE(second);
  auto between = workbook->AddWorksheet(*first);
  ASSERT_TRUE(between);
  // Each object keeps to its own sheet while others are added before it.
  EXPECT_TRUE(second->SetCells(1, 1, std::string("second")));
  EXPECT_TRUE(first->SetCells(1, 1, std::string("first")));
  const auto third = workbook->Worksheets(3);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->Cells(1, 1), CellValue{std::string("second")});
  EXPECT_EQ(Names(Shown()), (std::vector<std::string>{"Sheet1", "Sheet3*", "Sheet2"}));
}

TEST_F(InProcessCharts, FirstSheetActiveAgainIsWrittenInFront) {
  auto second = workbook->AddWorksheet(*first);
  ASSERT_TRUE(second);
  EXPECT_TRUE(first->Activate());
  EXPECT_EQ(Names(Shown()), (std::vector<std::string>{"Sheet1*", "Sheet2"}));
}

TEST_F(InProcessCharts, SheetFromAnotherWorkbookIsRefused) {
  auto other = application->Workbooks()->Add();
  auto stranger = other->Worksheets(1);
  EXPECT_FALSE(workbook->AddWorksheet(*stranger));
  EXPECT_TRUE(log.Mentions("Worksheets.Add: the sheet to follow is not one of this workbook"));
  auto chart = workbook->AddWorksheet(*first)->AddChart(kPlace);
  ASSERT_TRUE(chart);
  EXPECT_FALSE(chart->ChartWizard(*stranger, "A1:B3", {}));
  EXPECT_TRUE(log.Mentions("the source is not a sheet of this workbook"));
}

struct NameCase {
  std::string name;
  bool taken;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class SheetNames : public InProcessCharts, public testing::WithParamInterface<NameCase> {};

TEST_P(SheetNames, ThatNoSheetCanHaveAreRefused) {
  auto second = workbook->AddWorksheet(*first);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->SetName(GetParam().name));
  EXPECT_TRUE(
      log.Mentions(GetParam().taken ? "another sheet has that name" : "no sheet can be so named"))
      << testing::PrintToString(log.reasons);
  const auto names = Names(Shown());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "Sheet2*");
}

INSTANTIATE_TEST_SUITE_P(Names, SheetNames,
                         testing::Values(NameCase{"", false}, NameCase{std::string(32, 'x'), false},
                                         NameCase{"一:二", false}, NameCase{"a/b", false},
                                         NameCase{"[x]", false}, NameCase{"'x", false},
                                         NameCase{"x'", false}, NameCase{"\xFF", false},
                                         NameCase{"sheet1", true}, NameCase{"SHEET1", true}));

TEST_F(InProcessCharts, RenamingTheDataSheetTakesTheChartAlong) {
  auto second = workbook->AddWorksheet(*first);
  EXPECT_TRUE(second->SetName("还款图"));
  EXPECT_TRUE(second->SetName("还款图"));  // its own name again
  EXPECT_TRUE(second->SetName(std::string(31, 'x')));
  EXPECT_TRUE(second->SetName("还款图"));
  auto chart = second->AddChart(kPlace);
  ASSERT_TRUE(chart);
  EXPECT_TRUE(chart->ChartWizard(*first, "A5,D5,A7:A8,D7:D8", {"标题", "期数", "元"}));
  EXPECT_TRUE(first->SetName("明细"));
  const auto book = Shown();
  const auto& charts = book.sheets.back().charts;
  ASSERT_EQ(charts.size(), 1u);
  const SeriesData expected{{"明细", {5, 4, 5, 4}}, {"明细", {7, 1, 8, 1}}, {"明细", {7, 4, 8, 4}}};
  EXPECT_EQ(charts.front().series, std::vector<SeriesData>{expected});
  EXPECT_EQ(charts.front().texts.title, "标题");
  EXPECT_TRUE(charts.front().hasLegend);
  EXPECT_EQ(charts.front().type, XlChartType::kColumnClustered);
}

TEST_F(InProcessCharts, ChartNeedsASizeAndAPlace) {
  auto second = workbook->AddWorksheet(*first);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  for (const ChartPlace place :
       {ChartPlace{0, 0, 0, 288}, ChartPlace{0, 0, 432, -1}, ChartPlace{-1, 0, 432, 288},
        ChartPlace{0, nan, 432, 288}, ChartPlace{0, 0, infinity, 288}}) {
    EXPECT_FALSE(second->AddChart(place));
  }
  EXPECT_TRUE(log.Mentions("ChartObjects.Add: a chart needs a size and a place on the sheet"));
  EXPECT_TRUE(second->AddChart(kPlace));
}

TEST_F(InProcessCharts, ChartThatPlotsNothingIsLeftOutOfTheFile) {
  auto second = workbook->AddWorksheet(*first);
  auto chart = second->AddChart(kPlace);
  ASSERT_TRUE(chart);
  EXPECT_FALSE(chart->ChartWizard(*first, "A1:A5", {}));
  EXPECT_FALSE(chart->SetChartType(static_cast<XlChartType>(4)));
  EXPECT_TRUE(log.Mentions("Chart.ChartType 4: not a chart type this workbook draws"));
  EXPECT_TRUE(application->SetVisible(true));
  EXPECT_EQ(desktop.opened.size(), 1u);
  EXPECT_TRUE(log.Mentions("Writing chart 1 of sheet Sheet2: left out, it plots nothing"))
      << testing::PrintToString(log.reasons);
}

TEST_F(InProcessCharts, TitleThatWouldReadAsAReferenceIsLeftOut) {
  auto chart = workbook->AddWorksheet(*first)->AddChart(kPlace);
  ASSERT_TRUE(chart);
  EXPECT_TRUE(chart->ChartWizard(*first, "A1:B3", {"=Sheet1!A1 万 1 年还款构成", "期数", "元"}));
  EXPECT_TRUE(chart->SetChartType(XlChartType::kAreaStacked));
  EXPECT_TRUE(application->SetVisible(true));
  EXPECT_EQ(desktop.opened.size(), 1u);
  EXPECT_TRUE(log.Mentions("its title \"=Sheet1!A1 万 1 年还款构成\" is left out"))
      << testing::PrintToString(log.reasons);
}

struct SourceCase {
  const char* name;
  std::vector<CellArea> areas;
  std::vector<SeriesData> series;
  std::string why;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class Sources : public testing::TestWithParam<SourceCase> {};

TEST_P(Sources, PlotTheirColumnsBelowTheirNames) {
  std::string why;
  EXPECT_EQ(SeriesOfSource("S", GetParam().areas, why), GetParam().series);
  EXPECT_EQ(why, GetParam().why);
}

CellReference At(int firstRow, int column, int lastRow) {
  return {"S", {firstRow, column, lastRow, column}};
}

INSTANTIATE_TEST_SUITE_P(
    Areas, Sources,
    testing::Values(
        SourceCase{"Schedule",
                   {{5, 1, 5, 1},
                    {5, 4, 5, 4},
                    {5, 6, 5, 6},
                    {7, 1, 366, 1},
                    {7, 4, 366, 4},
                    {7, 6, 366, 6}},
                   {{At(5, 4, 5), At(7, 1, 366), At(7, 4, 366)},
                    {At(5, 6, 5), At(7, 1, 366), At(7, 6, 366)}},
                   ""},
        SourceCase{
            "Block",
            {{1, 1, 4, 3}},
            {{At(1, 2, 1), At(2, 1, 4), At(2, 2, 4)}, {At(1, 3, 1), At(2, 1, 4), At(2, 3, 4)}},
            ""},
        SourceCase{"InPieces",
                   {{1, 1, 2, 2}, {3, 1, 4, 1}, {3, 2, 4, 2}},
                   {{At(1, 2, 1), At(2, 1, 4), At(2, 2, 4)}},
                   ""},
        SourceCase{
            "NotARectangle", {{1, 1, 2, 2}, {3, 1, 3, 1}}, {}, "its areas do not form a rectangle"},
        SourceCase{"OneColumn", {{1, 1, 5, 1}}, {}, "it has no column beside the categories"},
        SourceCase{"OneRow", {{1, 1, 1, 3}}, {}, "it has no row below the series' names"},
        SourceCase{"SplitRows",
                   {{1, 1, 2, 2}, {4, 1, 5, 2}},
                   {},
                   "the rows below the series' names are not one block"},
        SourceCase{"Nothing", {}, {}, "its areas do not form a rectangle"}),
    [](const testing::TestParamInfo<SourceCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sheet::xlsx
