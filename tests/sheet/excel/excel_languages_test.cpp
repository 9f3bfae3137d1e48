// The press ends with the same workbook on an English and on a Chinese Excel, and on a desktop
// that writes decimals with a comma: the book the builders made, its figures those of the worked
// example, its dates in the short date form whatever the transfer gave them.
#include <gtest/gtest.h>

#include "excel_press_fixture.h"

namespace sheet::excel {
namespace {

class InEveryLanguage : public ExcelPressTest, public testing::WithParamInterface<FakeLanguage> {};

double Number(const FakeExcelRecord& record, int row, int column) {
  const auto& cells = record.SheetAt(0)->cells;
  const auto at = cells.find({row, column});
  if (at == cells.end() || !std::holds_alternative<double>(at->second.value)) return -1;
  return std::get<double>(at->second.value);
}

// The figures of the window, and the table that is computed from the payment as the sheet stores
// it; the values are those of the one-year example.
void ExpectTheOneYearExample(const FakeExcelRecord& record) {
  EXPECT_DOUBLE_EQ(Number(record, 2, 4), 8533.73);
  EXPECT_DOUBLE_EQ(Number(record, 2, 6), 2404.81);
  EXPECT_DOUBLE_EQ(Number(record, 2, 8), 100000);
  EXPECT_DOUBLE_EQ(Number(record, 3, 8), 102404.81);
  const struct {
    int row;
    double remaining, interest, principal, paid;
  } kRows[] = {{7, 100000.00, 367.50, 8166.23, 8533.73},
               {8, 91833.77, 337.49, 8196.24, 17067.46},
               {18, 8502.54, 31.25, 8502.48, 102404.76}};
  for (const auto& expected : kRows) {
    EXPECT_NEAR(Number(record, expected.row, 3), expected.remaining, 0.005) << expected.row;
    EXPECT_NEAR(Number(record, expected.row, 4), expected.interest, 0.005) << expected.row;
    EXPECT_NEAR(Number(record, expected.row, 6), expected.principal, 0.005) << expected.row;
    EXPECT_NEAR(Number(record, expected.row, 8), expected.paid, 0.005) << expected.row;
  }
}

TEST_P(InEveryLanguage, EndsWithTheBooksWorkbookAndTheWorkedExample) {
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheets(record, ExpectedWorkbook());
  ExpectTheOneYearExample(record);
  EXPECT_FALSE(log.Mentions("failed")) << testing::PrintToString(log.reasons);
}

TEST_P(InEveryLanguage, DatesShowInTheShortDateForm) {
  UseTerm(30);
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  const auto& cells = record.SheetAt(0)->cells;
  for (int row = 6; row <= 366; ++row) {
    const auto at = cells.find({row, 2});
    ASSERT_NE(at, cells.end()) << row;
    EXPECT_EQ(at->second.format, "m/d/yyyy") << row;
  }
  EXPECT_EQ(cells.at({6, 2}).value, CellValue{SerialDay(window.today)});
}

// On a desktop that writes decimals with a comma, the window's figures are in that form, and the
// workbook is the same.
TEST_P(InEveryLanguage, ACommaDecimalDesktopEndsWithTheSameWorkbook) {
  UseCommaDecimals();
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheets(record, ExpectedWorkbook());
  ExpectTheOneYearExample(record);
  EXPECT_FALSE(log.Mentions("failed")) << testing::PrintToString(log.reasons);
}

INSTANTIATE_TEST_SUITE_P(ExcelBackend, InEveryLanguage,
                         testing::Values(FakeLanguage::English, FakeLanguage::Chinese),
                         [](const testing::TestParamInfo<FakeLanguage>& language) {
                           return language.param == FakeLanguage::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace sheet::excel
