#include "schedule/schedule_chart.h"

#include "schedule/schedule_sheet.h"

namespace schedule {

namespace {

// Within the printable width of a portrait A4 or Letter page, so that it prints on one.
constexpr sheet::ChartPlace kChartPlace{0, 0, 432, 288};

}  // namespace

void DrawRepaymentChart(sheet::XlWorkbook& workbook, sheet::XlWorksheet& schedule,
                        const std::string& title, int months, sheet::ReasonLog& log) {
  if (months < 1) {
    log.Note("Chart: the schedule has no month, so there is no chart");
    return;
  }
  const auto chartSheet = workbook.AddWorksheet(schedule);
  if (!chartSheet) {
    log.Note("Chart: there is no sheet for the chart, so every step on it is skipped");
    return;
  }
  chartSheet->SetName("还款图");
  if (const auto chart = chartSheet->AddChart(kChartPlace)) {
    chart->ChartWizard(schedule, InterestAndPrincipalAddress(months), {title, "期数", "元"});
    chart->SetChartType(sheet::XlChartType::kAreaStacked);
  } else {
    log.Note("Chart: there is no chart on its sheet, so every step on it is skipped");
  }
  schedule.Activate();
}

}  // namespace schedule
