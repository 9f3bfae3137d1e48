// The sheet ends the same on an English and on a Chinese Excel: values the program has read go
// as numbers, formats and the bold title in their language-independent form, and the dates in
// the short date form whatever the transfer gave them.
#include <gtest/gtest.h>

#include "excel_test_fixture.h"

namespace sheet::excel {
namespace {

constexpr const char* kCurrencyColumnFormat = "￥#,##0.00_);[Red](￥#,##0.00)";

class InEveryLanguage : public ExcelTest, public testing::WithParamInterface<FakeLanguage> {};

double Number(const FakeExcelRecord& record, int row, int column) {
  const auto at = record.cells.find({row, column});
  if (at == record.cells.end() || !std::holds_alternative<double>(at->second.value)) return -1;
  return std::get<double>(at->second.value);
}

// Columns C to I carry the currency format in its language-independent form.
void ExpectCurrencyColumns(const FakeExcelRecord& record) {
  for (int column = 3; column <= 9; ++column) {
    const auto format = record.columnFormats.find(column);
    ASSERT_NE(format, record.columnFormats.end()) << column;
    EXPECT_EQ(format->second, kCurrencyColumnFormat) << column;
  }
}

// The figures of the window, written as currency texts, and the table that is computed from the
// payment as the sheet stores it; the values are those of the one-year example.
TEST_P(InEveryLanguage, ReadTextsGoAsNumbersAndTheTableFollows) {
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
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

TEST_P(InEveryLanguage, CurrencyColumnsAndTheBoldTitleTakeHold) {
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  ExpectCurrencyColumns(record);
  EXPECT_EQ(record.cells.at({2, 4}).format, kCurrencyColumnFormat);
  const auto bold = record.settings.find("A1:K1.Characters(1,60).Font.Bold");
  ASSERT_NE(bold, record.settings.end());
  EXPECT_EQ(bold->second, "True");
  EXPECT_FALSE(log.Mentions("failed")) << testing::PrintToString(log.reasons);
}

TEST_P(InEveryLanguage, DatesShowInTheShortDateForm) {
  UseTerm(30);
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  for (int row = 6; row <= 366; ++row) {
    const auto at = record.cells.find({row, 2});
    ASSERT_NE(at, record.cells.end()) << row;
    EXPECT_EQ(at->second.format, "m/d/yyyy") << row;
  }
  EXPECT_EQ(record.cells.at({6, 2}).value, CellValue{SerialDay(window.today)});
}

// On a desktop that writes decimals with a comma, the window's figures are in that form, and the
// currency format still reaches Excel in its one language-independent form.
TEST_P(InEveryLanguage, ACommaDecimalDesktopEndsWithTheSameSheet) {
  UseCommaDecimals();
  FakeExcel excel(L"Excel.Application", GetParam());
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  EXPECT_DOUBLE_EQ(Number(record, 2, 4), 8533.73);
  EXPECT_DOUBLE_EQ(Number(record, 3, 8), 102404.81);
  EXPECT_DOUBLE_EQ(Number(record, 7, 3), 100000);
  EXPECT_NEAR(Number(record, 18, 7), 99999.94, 0.005);
  ExpectCurrencyColumns(record);
  EXPECT_FALSE(log.Mentions("failed")) << testing::PrintToString(log.reasons);
}

INSTANTIATE_TEST_SUITE_P(ExcelBackend, InEveryLanguage,
                         testing::Values(FakeLanguage::English, FakeLanguage::Chinese),
                         [](const testing::TestParamInfo<FakeLanguage>& language) {
                           return language.param == FakeLanguage::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace sheet::excel
