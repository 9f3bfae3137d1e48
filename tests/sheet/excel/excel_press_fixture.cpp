#include "excel_press_fixture.h"

#include "schedule/generate_schedule.h"
#include "schedule/schedule_inputs.h"
#include "schedule/schedule_workbook.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/workbook_checks.h"

namespace sheet::excel {

void ExcelPressTest::UseTerm(int years) {
  window.termIndex = years - 1;
  if (years == 30) {
    window.payment = "501.35";
    window.total = "180486.64";
    window.interest = "80486.64";
  }
}

void ExcelPressTest::UseCommaDecimals() {
  conventions.decimalPoint = ",";
  conventions.groupSeparator = ".";
  window.rate = "0,3675";
  window.payment = "8.533,73";
  window.total = "102404,81";
  window.interest = "2404,81";
}

long ExcelPressTest::RunThroughExcel(BusyLimits limits) {
  ExcelAutomation excel(log, L"Excel.Application", limits);
  schedule::GenerateSchedule(window, excel, conventions, log);
  return excel.Calls();
}

Workbook ExcelPressTest::ExpectedWorkbook() {
  RecordingLog quiet;
  FakeScheduleWindow same = window;
  return FitForApplications(
      schedule::BuildScheduleWorkbook(schedule::ReadScheduleInputs(same), conventions, quiet),
      quiet);
}

xlsx::WorkbookWriter KeepWorkbookIn(Workbook& kept) {
  return [&kept](const Workbook& book, const auto&, auto&) {
    kept = book;
    return true;
  };
}

}  // namespace sheet::excel
