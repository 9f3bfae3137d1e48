// Excel's route against the stand-in, which runs in a process of its own: the probe asks the
// registration only; an Excel that gives no workbook or sheet, does not take every cell or does
// not show the workbook is told why in the log and quit without a question; and the calls into
// Excel do not grow with the cells.
#include "sheet/excel/excel_automation.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <ostream>

#include "excel_test_fixture.h"
#include "hand_built_books.h"

namespace sheet::excel {
namespace {

// The member calls that Excel was given after the last call of `member`.
std::vector<std::string> CallsAfter(const std::vector<std::string>& invoked, const char* member) {
  const auto last = std::find(invoked.rbegin(), invoked.rend(), member);
  return {last.base(), invoked.end()};
}

TEST_F(ExcelTest, AMissingProgramNameCreatesNothing) {
  FakeExcel fake(nullptr, FakeLanguage::Chinese);
  ExcelAutomation excel(log);
  EXPECT_FALSE(SpreadsheetIsInstalled(excel));
  EXPECT_EQ(excel.CreateApplication(), nullptr);
  EXPECT_EQ(fake.Record().applicationsCreated, 0);
  EXPECT_TRUE(log.Mentions("Creating Excel.Application: not registered"))
      << testing::PrintToString(log.reasons);
}

TEST_F(ExcelTest, TheProbeAsksTheRegistrationOnly) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  ExcelAutomation excel(log);
  EXPECT_TRUE(SpreadsheetIsInstalled(excel));
  EXPECT_EQ(fake.Record().applicationsCreated, 0);
}

// The cells travel in blocks and every other part in a handful of calls: a year's table takes as
// many calls as thirty years'.
TEST_F(ExcelTest, TheCallsIntoExcelDoNotGrowWithTheTerm) {
  long calls[2] = {};
  const int months[2] = {12, 360};
  for (int i = 0; i < 2; ++i) {
    FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
    const Workbook book = TableAndChart(months[i]);
    const Rendering rendering = RenderThroughExcel(book);
    EXPECT_TRUE(rendering.shown);
    const FakeExcelRecord record = fake.Record();
    ExpectSameSheets(record, book);
    calls[i] = rendering.calls;
    std::cout << "calls into Excel for " << months[i] << " months: " << calls[i] << " ("
              << record.invoked.size() << " member calls, " << record.nameLookUps
              << " name look-ups)\n";
  }
  EXPECT_EQ(calls[0], calls[1]);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

// An Excel that cannot work, and what it comes to.
struct CannotWork {
  const char* name;
  std::function<void(FakeExcel&)> injected;
  bool rendered;
  SheetError why;
  std::function<void(const FakeExcelRecord&)> also = {};
};

void PrintTo(const CannotWork& excel, std::ostream* os) { *os << excel.name; }

class AnExcelThatCannotWork : public ExcelTest, public testing::WithParamInterface<CannotWork> {};

TEST_P(AnExcelThatCannotWork, SaysWhyAndIsQuitUnseenWithoutAQuestion) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  GetParam().injected(fake);
  const Rendering rendering = RenderThroughExcel(TableAndChart(12));
  EXPECT_EQ(rendering.rendered, GetParam().rendered);
  EXPECT_FALSE(rendering.shown);
  EXPECT_TRUE(log.WasRefused("Excel", GetParam().why)) << testing::PrintToString(log.reasons);
  const FakeExcelRecord record = fake.Record();
  EXPECT_EQ(std::count(record.visibility.begin(), record.visibility.end(), true), 0);
  EXPECT_TRUE(record.quit);
  EXPECT_EQ(record.dialogs, 0);
  EXPECT_EQ(record.liveObjects, 0);
  if (GetParam().also) GetParam().also(record);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, AnExcelThatCannotWork,
    testing::Values(
        // An unlicensed Office in reduced-functionality mode.
        CannotWork{"NoWorkbook", [](FakeExcel& fake) { fake.Fail("Workbooks.Add"); }, false,
                   SheetError::kNoWorkbook},
        CannotWork{"NoSecondSheet", [](FakeExcel& fake) { fake.Fail("Worksheets.Add"); }, false,
                   SheetError::kNoWorkbook},
        // The cells after the refused ones would be taken, but none may go, nor anything else.
        CannotWork{"CellsRefused", [](FakeExcel& fake) { fake.RefuseCellsOfRows(7, 7); }, false,
                   SheetError::kCellsLeftOut,
                   [](const FakeExcelRecord& record) {
                     EXPECT_EQ(CallsAfter(record.invoked, "Value"),
                               (std::vector<std::string>{"Saved", "Quit"}));
                   }},
        // Alerts off again, so that the quit asks nothing.
        CannotWork{"NotShown", [](FakeExcel& fake) { fake.Fail("Visible"); }, true,
                   SheetError::kNotShown,
                   [](const FakeExcelRecord& record) {
                     EXPECT_EQ(record.application.back(), "DisplayAlerts=False");
                   }}),
    [](const testing::TestParamInfo<CannotWork>& excel) { return std::string(excel.param.name); });

}  // namespace
}  // namespace sheet::excel
