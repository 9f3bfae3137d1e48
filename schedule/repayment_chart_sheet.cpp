#include "schedule/repayment_chart_sheet.h"

#include "calc/title_line.h"
#include "schedule/repayment_table_sheet.h"

namespace schedule {

namespace {

// Within the printable width of a portrait A4 or Letter page, so that it prints on one.
constexpr sheet::ChartPlace kChartPlace{0, 0, 432, 288};

}  // namespace

std::optional<sheet::Sheet> BuildRepaymentChart(const ScheduleInputs& inputs, std::size_t table,
                                                sheet::ReasonLog& log) {
  const int months = MonthsOf(inputs);
  if (months < 1) {
    log.Note("Chart: the schedule has no month, so there is no chart");
    return std::nullopt;
  }
  sheet::Sheet sheet;
  sheet.name = "还款图";
  sheet::Chart chart;
  chart.place = kChartPlace;
  chart.type = sheet::ChartType::kAreaStacked;
  chart.sourceSheet = table;
  chart.source = InterestAndPrincipalAreas(months);
  chart.texts = {calc::ChartTitle(inputs.amountText, inputs.termIndex), "期数", "元"};
  chart.hasLegend = true;
  sheet.charts.push_back(std::move(chart));
  return sheet;
}

}  // namespace schedule
