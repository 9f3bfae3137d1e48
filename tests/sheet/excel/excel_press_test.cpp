// The press through Excel's route against the stand-in, in English and in Chinese: the book it
// makes ends in Excel whole for one and thirty years with Excel busy for a moment in the middle,
// in as many calls for one year as for thirty, every reference given back, and failures passed
// over.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "excel_press_fixture.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"

namespace sheet::excel {
namespace {

struct Run {
  FakeLanguage language;
  int years;
};

class ExcelPress : public ExcelPressTest, public testing::WithParamInterface<Run> {};

TEST_P(ExcelPress, EndsWithItsBookThoughBusyOnTheWay) {
  UseTerm(GetParam().years);
  FakeExcel excel(L"Excel.Application", GetParam().language);
  ASSERT_TRUE(excel.Running());
  excel.RefuseAsBusy(30, 2);
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheets(record, ExpectedWorkbook());
  EXPECT_EQ(record.refusedAsBusy, 2);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

INSTANTIATE_TEST_SUITE_P(
    EnglishAndChinese, ExcelPress,
    testing::Values(Run{FakeLanguage::English, 1}, Run{FakeLanguage::English, 30},
                    Run{FakeLanguage::Chinese, 1}, Run{FakeLanguage::Chinese, 30}),
    [](const testing::TestParamInfo<Run>& run) {
      return std::string(run.param.language == FakeLanguage::English ? "English" : "Chinese") +
             std::to_string(run.param.years) + "Years";
    });

class PressCalls : public ExcelPressTest, public testing::WithParamInterface<FakeLanguage> {};

// The cells travel in blocks and every other part takes a handful of calls, so a year's schedule
// takes as many calls as thirty years', and one more for each refused call tried again.
TEST_P(PressCalls, AreAsManyForOneYearAsForThirty) {
  long calls[2] = {};
  const int years[2] = {1, 30};
  for (int i = 0; i < 2; ++i) {
    UseTerm(years[i]);
    FakeExcel excel(L"Excel.Application", GetParam());
    excel.RefuseAsBusy(30, 2);
    const long made = RunThroughExcel();
    const FakeExcelRecord record = excel.Record();
    calls[i] = made - record.refusedAsBusy;
    std::cout << "calls into Excel for " << years[i] << (years[i] == 1 ? " year: " : " years: ")
              << calls[i] << " (the creation, " << record.invoked.size() << " member calls and "
              << record.nameLookUps << " name look-ups), and " << record.refusedAsBusy
              << " tried again\n";
  }
  EXPECT_EQ(calls[0], calls[1]);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, PressCalls,
                         testing::Values(FakeLanguage::English, FakeLanguage::Chinese),
                         [](const testing::TestParamInfo<FakeLanguage>& language) {
                           return language.param == FakeLanguage::English ? "English" : "Chinese";
                         });

class PressFails : public ExcelPressTest {};

TEST_F(PressFails, WithoutAProgramNameNothingIsCreatedAndThePressEnds) {
  FakeExcel excel(nullptr, FakeLanguage::Chinese);
  RunThroughExcel();
  EXPECT_EQ(excel.Record().applicationsCreated, 0);
  EXPECT_EQ(window.webPagesOpened, 1);
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
}

TEST_F(PressFails, FailingMembersArePassedOverAndTheRestGoesOn) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.Fail("ColumnWidth,MergeCells");
  RunThroughExcel();
  Workbook expected = ExpectedWorkbook();
  for (auto& sheet : expected.sheets) {
    sheet.merges.clear();
    for (auto& [column, properties] : sheet.columns) properties.width.reset();
  }
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheets(record, expected);
  EXPECT_TRUE(log.Mentions("Excel: ColumnWidth failed with 0x800A03EC"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(window.LastTitleLine(), "10 万 1 年还款表");
  EXPECT_EQ(record.liveObjects, 0);
}

// How the tables print is not what they hold: a page set-up or panes that Excel refuses leave
// the schedule whole and shown, the reason in the log.
TEST_F(PressFails, ARefusedPageSetUpLeavesTheScheduleWholeAndShown) {
  UseTerm(30);
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.Fail("PrintTitleRows,CenterFooter,Windows");
  RunThroughExcel();
  Workbook expected = ExpectedWorkbook();
  for (auto& sheet : expected.sheets) {
    sheet.page.titleRows.reset();
    sheet.page.centreFooter.clear();
    sheet.frozen = {};
  }
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheets(record, expected);
  for (const char* member : {"PrintTitleRows", "CenterFooter", "Windows"}) {
    EXPECT_TRUE(log.Mentions("Excel: " + std::string(member) + " failed with 0x800A03EC"))
        << member << testing::PrintToString(log.reasons);
  }
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
}

// The page set-ups of every sheet that prints as months do (the two tables and the prepayment's)
// go while Excel asks no printer, which it does again once they are in.
TEST_F(ExcelPressTest, ThePageSetUpsOfEverySheetOfMonthsGoTogether) {
  UseTerm(30);
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  const auto& calls = record.invoked;
  const auto off = std::find(calls.begin(), calls.end(), "PrintCommunication");
  const auto on =
      std::find(off == calls.end() ? off : std::next(off), calls.end(), "PrintCommunication");
  ASSERT_NE(on, calls.end());
  const Workbook expected = ExpectedWorkbook();
  const auto printed = std::count_if(expected.sheets.begin(), expected.sheets.end(),
                                     [](const Sheet& sheet) { return sheet.page != PageSetup{}; });
  EXPECT_EQ(printed, 3);
  EXPECT_EQ(std::count(off, on, "PageSetup"), printed);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "PageSetup"), printed);
  ASSERT_NE(record.SheetAt(3), nullptr);
  EXPECT_EQ(record.SheetAt(0)->panes, (FakeExcelPanes{5, 0, true}));
  EXPECT_EQ(record.SheetAt(2)->panes, (FakeExcelPanes{6, 0, true}));
  for (const std::size_t tab : {0u, 2u, 3u}) {
    EXPECT_EQ(record.SheetAt(tab)->page.at("CenterFooter"), "第 &P 页，共 &N 页") << tab;
  }
}

// An Excel that takes no values at all costs a few tries, not one for each cell, and is quit
// unseen.
TEST_F(PressFails, RefusedValuesCostAFewTriesAndExcelIsQuitUnseen) {
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.Fail("Value");
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  const auto& cells = record.SheetAt(0)->cells;
  EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto& cell) {
    return std::holds_alternative<std::monostate>(cell.second.value);
  }));
  EXPECT_LE(std::count(record.invoked.begin(), record.invoked.end(), "Value"), 30);
  EXPECT_TRUE(log.Mentions("did not go through, so the workbook would have a hole"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false}));
  EXPECT_TRUE(record.quit);
  EXPECT_EQ(record.liveObjects, 0);
}

}  // namespace
}  // namespace sheet::excel
