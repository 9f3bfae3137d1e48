#include "generate_schedule.h"

#include "loan_figures.h"
#include "schedule_sheet.h"
#include "title_line.h"

namespace schedule {

void GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                      const loan::NumberConventions& conventions) {
  window.ShowTitleLine("正在生成还款表，请稍候……");
  window.OpenMakerWebPage();

  auto application = automation.CreateApplication();
  if (application) application->SetVisible(false);
  const auto workbooks = application ? application->Workbooks() : nullptr;
  const auto workbook = workbooks ? workbooks->Add() : nullptr;
  auto worksheet = workbook ? workbook->Worksheets(1) : nullptr;

  ScheduleSheet sheet(worksheet.get(), window, conventions);
  sheet.MergeTitleAndSummaryCells();
  sheet.WriteTitleAndSummary();
  sheet.WriteHeadings();
  sheet.SetColumnWidths();
  sheet.SetCurrencyColumns();
  sheet.WriteStartingRow();
  const int months = (window.TermIndex() + 1) * loan::kMonthsPerYear;
  sheet.WriteMonthlyRows(months);
  sheet.WriteClosingLines(months);
  sheet.SetTitleFont();

  if (application) application->SetVisible(true);
  worksheet.reset();
  window.ShowTitleLine(loan::TitleLine(window.AmountText(), window.TermIndex()));
}

}  // namespace schedule
