#include "schedule/generate_schedule.h"

#include "calc/loan_figures.h"
#include "calc/title_line.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_sheet.h"

namespace schedule {

void GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                      const calc::NumberConventions& conventions, sheet::ReasonLog& log) {
  window.ShowTitleLine("正在生成还款表，请稍候……");
  window.OpenMakerWebPage();

  auto application = automation.CreateApplication();
  if (application) application->SetVisible(false);
  const auto workbooks = application ? application->Workbooks() : nullptr;
  const auto workbook = workbooks ? workbooks->Add() : nullptr;
  auto worksheet = workbook ? workbook->Worksheets(1) : nullptr;
  if (!worksheet) log.Note("Schedule: there is no worksheet, so every step on it is skipped");

  ScheduleSheet sheet(worksheet.get(), window, conventions, log);
  sheet.MergeTitleAndSummaryCells();
  sheet.WriteTitleAndSummary();
  sheet.WriteHeadings();
  sheet.SetColumnWidths();
  sheet.SetCurrencyColumns();
  sheet.WriteStartingRow();
  const int months = (window.TermIndex() + 1) * calc::kMonthsPerYear;
  sheet.WriteMonthlyRows(months);
  sheet.WriteClosingLines(months);
  sheet.SetTitleFont();
  if (workbook && worksheet) {
    DrawRepaymentChart(*workbook, *worksheet,
                       calc::ChartTitle(window.AmountText(), window.TermIndex()), months, log);
  }

  if (application) application->SetVisible(true);
  worksheet.reset();
  window.ShowTitleLine(calc::TitleLine(window.AmountText(), window.TermIndex()));
}

}  // namespace schedule
