#include "schedule/generate_schedule.h"

#include "calc/loan_figures.h"
#include "calc/title_line.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_sheet.h"

namespace schedule {

namespace {

// Fills a new workbook of the application and shows it; false where the application cannot
// work, with the reason in the log.
bool FillAndShow(sheet::XlApplication& application, ScheduleWindow& window,
                 const calc::NumberConventions& conventions, sheet::ReasonLog& log) {
  application.SetVisible(false);
  const auto workbooks = application.Workbooks();
  const auto workbook = workbooks ? workbooks->Add() : nullptr;
  const auto worksheet = workbook ? workbook->Worksheets(1) : nullptr;
  if (!worksheet) {
    log.Note("Schedule: the application gave no new workbook with a worksheet to fill");
    return false;
  }

  ScheduleSheet sheet(*worksheet, window, conventions, log);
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
  if (!application.Works()) {
    log.Note("Schedule: the application did not take every cell, so it cannot work");
    return false;
  }
  DrawRepaymentChart(*workbook, *worksheet,
                     calc::ChartTitle(window.AmountText(), window.TermIndex()), months, log);
  if (!application.SetVisible(true)) {
    log.Note("Schedule: the application did not show the workbook");
    return false;
  }
  return true;
}

}  // namespace

ScheduleOutcome GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                                 const calc::NumberConventions& conventions,
                                 sheet::ReasonLog& log) {
  window.ShowTitleLine("正在生成还款表，请稍候……");
  window.OpenMakerWebPage();

  bool shown = false;
  for (auto application = automation.CreateApplication(); application;
       application = automation.CreateNextApplication()) {
    if (FillAndShow(*application, window, conventions, log)) {
      shown = true;
      break;
    }
    // Quit and let go of before the next one starts, so that no hidden application stays.
    if (!application->Quit()) log.Note("Schedule: the application did not quit; it is let go of");
    application.reset();
  }
  if (!shown) log.Note("Schedule: no spreadsheet application showed the workbook");

  window.ShowTitleLine(calc::TitleLine(window.AmountText(), window.TermIndex()));
  return shown ? ScheduleOutcome::kShown : ScheduleOutcome::kShownNowhere;
}

}  // namespace schedule
