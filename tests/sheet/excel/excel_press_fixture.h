#pragma once

#include "calc/number_conventions.h"
#include "excel_test_fixture.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "support/fake_schedule_window.h"

namespace sheet::excel {

// A press of the schedule button through Excel against the stand-in: the window's fields, the
// desktop's conventions, and the book that a press hands every application, to compare with what
// Excel ends with.
class ExcelPressTest : public ExcelTest {
 protected:
  // The window's figures for 10 万 at 0.3675 over the term.
  void UseTerm(int years);
  // A desktop that writes decimals with a comma and groups with a point, and the window's
  // figures as it writes them.
  void UseCommaDecimals();
  // The press through "Excel.Application", which the test registers first; answers the calls
  // made into Excel.
  long RunThroughExcel(BusyLimits limits = {});
  // The book a press makes of the window's fields as they stand, fit for every application.
  Workbook ExpectedWorkbook();

  FakeScheduleWindow window;
  // The desktop's regional conventions, as the program reads them at start-up.
  calc::NumberConventions conventions;
};

// A writer for the in-process workbook that keeps the book in `kept` instead of writing a file.
xlsx::WorkbookWriter KeepWorkbookIn(Workbook& kept);

}  // namespace sheet::excel
