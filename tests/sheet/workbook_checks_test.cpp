// What no spreadsheet application can hold is left out before any of them is handed the workbook,
// each with its code, and the rest stays as it was.
#include "sheet/workbook_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "support/recording_log.h"

namespace sheet {
namespace {

// A sheet of two cells and a column, a merge and a chart on a second sheet that plots them.
Workbook Sound() {
  Workbook book;
  Sheet& first = book.sheets.emplace_back();
  first.At(1, 1).value = std::string("期数");
  first.At(1, 2).value = std::string("利息");
  first.At(2, 1).value = 1.0;
  first.At(2, 2).value = 367.5;
  first.columns[2].width = 13;
  first.merges.push_back({3, 1, 3, 2});
  Sheet& second = book.sheets.emplace_back();
  second.name = "还款图";
  Chart chart;
  chart.place = {0, 0, 432, 288};
  chart.source = {{1, 1, 2, 2}};
  second.charts.push_back(chart);
  return book;
}

struct LeftOut {
  const char* name;
  std::function<void(Workbook&)> spoil;
  std::string what;  // as the log names it
  SheetError why;
  std::function<void(Workbook&)> expected;  // the sound workbook as it stays
};

void PrintTo(const LeftOut& c, std::ostream* os) { *os << c.name; }

class Checks : public testing::TestWithParam<LeftOut> {};

TEST_P(Checks, LeaveOutWhatCannotStandAndKeepTheRest) {
  Workbook spoilt = Sound();
  GetParam().spoil(spoilt);
  RecordingLog log;
  const Workbook fit = FitForApplications(spoilt, log);
  Workbook expected = Sound();
  GetParam().expected(expected);
  EXPECT_EQ(fit, expected);
  EXPECT_EQ(log.refusals, (decltype(log.refusals){{GetParam().what, GetParam().why}}));
}

const std::string kLong(32768, 'x');
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Parts, Checks,
    testing::Values(
        LeftOut{"CellOutside", [](Workbook& b) { b.sheets[0].At(0, 1).value = 1.0; }, "Sheet1!R0C1",
                SheetError::kOutsideSheet, [](Workbook&) {}},
        LeftOut{"LongText", [](Workbook& b) { b.sheets[0].At(5, 1).value = kLong; }, "Sheet1!A5",
                SheetError::kTextDoesNotFit, [](Workbook&) {}},
        LeftOut{"BrokenText", [](Workbook& b) { b.sheets[0].At(5, 1).value = std::string("\xFF"); },
                "Sheet1!A5", SheetError::kTextDoesNotFit, [](Workbook&) {}},
        LeftOut{"NotAFormula", [](Workbook& b) { b.sheets[0].At(2, 2).formula = "A1*2"; },
                "Sheet1!B2 formula", SheetError::kNotAFormula, [](Workbook&) {}},
        LeftOut{"LongNote", [](Workbook& b) { b.sheets[0].At(2, 2).note = kLong; },
                "Sheet1!B2 note", SheetError::kTextDoesNotFit, [](Workbook&) {}},
        LeftOut{"FontSize",
                [](Workbook& b) {
                  b.sheets[0].At(1, 1).font.size = 410;
                  b.sheets[0].At(1, 1).font.bold = true;
                },
                "Sheet1!A1 font size", SheetError::kFontSizeOutOfRange,
                [](Workbook& b) { b.sheets[0].At(1, 1).font.bold = true; }},
        LeftOut{"FontName", [](Workbook& b) { b.sheets[0].At(1, 1).font.name = ""; },
                "Sheet1!A1 font name", SheetError::kFontWithoutName, [](Workbook&) {}},
        LeftOut{"Stretch",
                [](Workbook& b) {
                  b.sheets[0].At(1, 1).fontRuns.push_back({0, 2, {}});
                },
                "Sheet1!A1 characters 0, 2", SheetError::kStretchOutsideText, [](Workbook&) {}},
        LeftOut{"Width", [](Workbook& b) { b.sheets[0].columns[2].width = 256; },
                "Sheet1!B:B width", SheetError::kColumnWidthOutOfRange,
                [](Workbook& b) { b.sheets[0].columns[2].width.reset(); }},
        LeftOut{"Orientation",
                [](Workbook& b) {
                  Alignment turned;
                  turned.orientation = 91;
                  turned.shrinkToFit = true;
                  b.sheets[0].alignments.push_back({{3, 1, 3, 2}, turned});
                },
                "Sheet1!A3:B3 orientation", SheetError::kOrientationOutOfRange,
                [](Workbook& b) {
                  Alignment kept;
                  kept.shrinkToFit = true;
                  b.sheets[0].alignments.push_back({{3, 1, 3, 2}, kept});
                }},
        LeftOut{"OverlappingMerge",
                [](Workbook& b) {
                  b.sheets[0].merges.push_back({3, 2, 4, 2});
                },
                "Sheet1!B3:B4 merge", SheetError::kMergeOverlaps, [](Workbook&) {}},
        LeftOut{"ListWithoutChoices",
                [](Workbook& b) {
                  b.sheets[0].validations.push_back({{4, 1, 4, 1}, {}});
                },
                "Sheet1!A4 list", SheetError::kNoChoices, [](Workbook&) {}},
        LeftOut{"ChoiceWithAComma",
                [](Workbook& b) {
                  b.sheets[0].validations.push_back({{4, 1, 4, 1}, {"a,b"}});
                },
                "Sheet1!A4 list", SheetError::kNoChoices, [](Workbook&) {}},
        LeftOut{"PrintArea",
                [](Workbook& b) {
                  b.sheets[0].page.printArea = CellArea{1, 1, kMaxRow + 1, 2};
                },
                "Sheet1!page print area", SheetError::kPageSetupOutOfRange, [](Workbook&) {}},
        LeftOut{"TitleRows",
                [](Workbook& b) {
                  b.sheets[0].page.titleRows = RowSpan{5, 4};
                },
                "Sheet1!page title rows", SheetError::kPageSetupOutOfRange, [](Workbook&) {}},
        LeftOut{"FrozenPanes",
                [](Workbook& b) {
                  b.sheets[0].frozen = {-1, 0};
                },
                "Sheet1!page frozen panes", SheetError::kPageSetupOutOfRange, [](Workbook&) {}},
        LeftOut{"ChartPlace", [](Workbook& b) { b.sheets[1].charts[0].place.width = kNan; },
                "还款图!chart 1", SheetError::kChartWithoutPlace,
                [](Workbook& b) { b.sheets[1].charts.clear(); }},
        LeftOut{"ChartSheet", [](Workbook& b) { b.sheets[1].charts[0].sourceSheet = 2; },
                "还款图!chart 1", SheetError::kChartSourceNoSheet,
                [](Workbook& b) { b.sheets[1].charts.clear(); }},
        LeftOut{"ChartSource",
                [](Workbook& b) {
                  b.sheets[1].charts[0].source = {{1, 1, 5, 1}};
                },
                "还款图!chart 1", SheetError::kChartSourceNoValueColumn,
                [](Workbook& b) { b.sheets[1].charts.clear(); }},
        LeftOut{"SheetName", [](Workbook& b) { b.sheets[1].name = "还款:图"; },
                "sheet name \"还款:图\"", SheetError::kNotASheetName,
                [](Workbook& b) { b.sheets[1].name.clear(); }},
        LeftOut{"TakenName", [](Workbook& b) { b.sheets[0].name = "还款图"; },
                "sheet name \"还款图\"", SheetError::kSheetNameTaken,
                [](Workbook& b) {
                  b.sheets[0].name = "还款图";
                  b.sheets[1].name.clear();
                }}),
    [](const testing::TestParamInfo<LeftOut>& row) { return std::string(row.param.name); });

TEST(FitForApplications, LeavesASoundWorkbookAsItIs) {
  RecordingLog log;
  EXPECT_EQ(FitForApplications(Sound(), log), Sound());
  EXPECT_TRUE(log.reasons.empty());
}

struct NameCase {
  std::string name;
  bool fits;
};

class SheetNames : public testing::TestWithParam<NameCase> {};

TEST_P(SheetNames, ThatNoSheetCanHaveGiveWayToTheApplicationsOwn) {
  Workbook book;
  book.sheets.emplace_back().name = GetParam().name;
  RecordingLog log;
  const Workbook fit = FitForApplications(book, log);
  EXPECT_EQ(fit.sheets[0].name, GetParam().fits ? GetParam().name : "");
  EXPECT_EQ(log.refusals.empty(), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Names, SheetNames,
                         testing::Values(NameCase{std::string(32, 'x'), false},
                                         NameCase{std::string(31, 'x'), true},
                                         NameCase{"一:二", false}, NameCase{"a/b", false},
                                         NameCase{"[x]", false}, NameCase{"'x", false},
                                         NameCase{"x'", false}, NameCase{"\xFF", false},
                                         NameCase{"还款图", true}));

TEST(TabNames, NameSheetsWithoutANameAsNewSheetsAreWhereNoOtherHasTheName) {
  Workbook book;
  book.sheets.resize(3);
  book.sheets[1].name = "SHEET3";
  EXPECT_EQ(TabNames(book), (std::vector<std::string>{"Sheet1", "SHEET3", "Sheet4"}));
}

}  // namespace
}  // namespace sheet
