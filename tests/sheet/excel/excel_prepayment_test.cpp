// The sheet 提前还款 through Excel's route against the stand-in: its formulas go through Formula in
// their English form, whatever Excel's language and the desktop's decimals, its list of 方式
// through Validation, parted by the user's list separator, and a refusal of its cells is met as
// one of the other sheets': Excel is quit unseen and the workbook is handed over as a file.
#include <gtest/gtest.h>

#include <algorithm>

#include "excel_press_fixture.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/first_available_automation.h"
#include "support/fake_spreadsheet_desktop.h"

namespace sheet::excel {
namespace {

class ExcelPrepayment : public ExcelPressTest {
 protected:
  // The sheet as the book has it, last.
  const Sheet& Expected() {
    expected = ExpectedWorkbook();
    return expected.sheets.back();
  }

  Workbook expected;
};

TEST_F(ExcelPrepayment, FormulasGoThroughFormulaInEnglishAndTheListThroughValidation) {
  UseCommaDecimals();
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  excel.SetListSeparator(";");
  RunThroughExcel();
  const FakeExcelRecord record = excel.Record();
  ExpectSameSheets(record, ExpectedWorkbook());
  const Sheet& sheet = Expected();
  ASSERT_EQ(sheet.name, "提前还款");
  const FakeExcelSheet& got = *record.SheetAt(record.workbook.order.size() - 1);
  EXPECT_EQ(got.name, "提前还款");
  long formulas = 0;
  for (const auto& [place, cell] : sheet.cells) {
    if (cell.formula.empty()) continue;
    ++formulas;
    const auto at = got.cells.find(place);
    ASSERT_NE(at, got.cells.end())
        << AddressOf({place.first, place.second, place.first, place.second});
    EXPECT_EQ(at->second.formula, cell.formula);
  }
  EXPECT_GT(formulas, 12 * 7);
  // The new payment's, as Excel's English form has it, not in the desktop's form.
  EXPECT_EQ(got.cells.at({14, 2}).formula.find(';'), std::string::npos);
  const auto& invoked = record.invoked;
  EXPECT_NE(std::find(invoked.begin(), invoked.end(), "Formula"), invoked.end());
  EXPECT_EQ(std::find(invoked.begin(), invoked.end(), "FormulaLocal"), invoked.end());
  EXPECT_EQ(got.lists, (std::vector<FakeExcelList>{{{10, 2, 10, 2}, {"缩短年限", "减少月供"}, 1}}));
  EXPECT_NE(std::find(invoked.begin(), invoked.end(), "Validation"), invoked.end());
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

TEST_F(ExcelPrepayment, ARefusalOfItsCellsHandsTheWorkbookOverAsAFile) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  // A year's table ends in row 20; the months of the prepayment run from row 24.
  fake.RefuseCellsOfRows(30, 30);
  ExcelAutomation excel(log, L"Excel.Application", {});
  FakeSpreadsheetDesktop desktop(true);
  Workbook handed;
  xlsx::InProcessAutomation file(desktop, KeepWorkbookIn(handed), log);
  FirstAvailableAutomation spreadsheet({&excel, &file});
  EXPECT_EQ(schedule::GenerateSchedule(window, spreadsheet, conventions, log),
            schedule::ScheduleOutcome::kShown);
  const FakeExcelRecord record = fake.Record();
  EXPECT_EQ(std::count(record.visibility.begin(), record.visibility.end(), true), 0);
  EXPECT_TRUE(record.quit);
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_TRUE(log.Mentions("did not go through, so the workbook would have a hole"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(handed, ExpectedWorkbook());
  EXPECT_EQ(handed.sheets.back().name, "提前还款");
  EXPECT_EQ(desktop.opened.size(), 1u);
}

}  // namespace
}  // namespace sheet::excel
