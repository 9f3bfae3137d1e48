#pragma once

#include <gtest/gtest.h>

#include "fake_excel.h"
#include "sheet/excel/busy_retry.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/workbook_data.h"
#include "support/fake_schedule_window.h"
#include "support/recording_log.h"

namespace sheet::excel {

// COM on the test's thread, the window's fields and the log; the schedule run through Excel, and
// the same schedule as the in-process workbook makes it, to compare with what Excel ends with.
class ExcelTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window's figures for 10 万 at 0.3675 over the term.
  void UseTerm(int years);
  // A desktop that writes decimals with a comma and groups with a point, and the window's
  // figures as it writes them.
  void UseCommaDecimals();
  // The schedule through "Excel.Application", which the test registers first; answers the calls
  // made into it.
  long RunThroughExcel(BusyLimits limits = {});
  xlsx::WorkbookData InProcessWorkbook();
  // The schedule's sheet of the in-process workbook.
  xlsx::SheetData InProcessSheet();

  FakeScheduleWindow window;
  // The desktop's regional conventions, as the program reads them at start-up.
  calc::NumberConventions conventions;
  RecordingLog log;
};

// A writer for the in-process workbook that keeps the workbook in `kept` instead of writing a file.
xlsx::WorkbookWriter KeepWorkbookIn(xlsx::WorkbookData& kept);

// The number format that Excel shows a cell of the in-process workbook in; a date of the default
// format shows in the short date form, as the file has it.
std::string ExcelFormatOf(const xlsx::CellData& cell);

// Expects Excel's sheet to hold what the in-process workbook holds: every cell's value and number
// format, the merges, the columns' widths and formats, the merged ranges' flags and the title's
// font.
void ExpectSameSheet(const FakeExcelRecord& got, const xlsx::SheetData& expected);

// Expects Excel's workbook to have the sheets of the in-process workbook, by name in the order of
// their tabs, the same one in front, and on each the same charts: place, type, texts, legend and
// the series that their source gives.
void ExpectSameSheets(const FakeExcelRecord& got, const xlsx::WorkbookData& expected);

}  // namespace sheet::excel
