#include "schedule/repayment_table_sheet.h"

#include <array>

#include "calc/annuity_rows.h"
#include "calc/loan_figures.h"
#include "calc/title_line.h"
#include "schedule/cell_writer.h"
#include "schedule/table_layout.h"
#include "schedule/table_page.h"

namespace schedule {

namespace {

constexpr int kPaymentRow = 2;  // the payment stands in D2
constexpr int kSummaryRows = 2;
constexpr std::array<const char*, 8> kHeadings = {"期数",     "还款时间", "剩余本金", "利息",
                                                  "累计利息", "本金",     "累计本金", "累计还款"};
constexpr const char* kNoNumber = "its field holds no number";
constexpr const char* kNoFigure = "a cell it is computed from holds no number";

void WriteTitleAndSummary(CellWriter& cells, const ScheduleInputs& inputs,
                          std::optional<double> amount) {
  WriteTitle(cells, calc::TitleLine(inputs.amountText, inputs.termIndex));
  WriteSummaryText(cells, 2, "月利率", inputs.rateText);
  WriteSummaryFigure(cells, 2, kColumnC, "月供金额",
                     cells.FieldNumber(inputs.paymentText, "payment field"), kNoNumber);
  WriteSummaryFigure(cells, 2, kColumnE, "总利息",
                     cells.FieldNumber(inputs.interestText, "interest field"), kNoNumber);
  WriteSummaryFigure(cells, 2, kColumnG, "贷款金额",
                     amount ? std::optional(*amount * calc::kYuanPerWan) : std::nullopt, kNoNumber);
  WriteSummaryText(cells, 3, "年限", inputs.termEntryText);
  WriteSummaryFigure(cells, 3, kColumnG, "总还款金额",
                     cells.FieldNumber(inputs.totalText, "total field"), kNoNumber);
}

void WriteStartingRow(CellWriter& cells, const ScheduleInputs& inputs,
                      std::optional<double> amount) {
  WriteMonth(cells, kTableStartingRow, 0, inputs.today);
  cells.Number(kTableStartingRow, kColumnC,
               amount ? std::optional(*amount * calc::kYuanPerWan) : std::nullopt,
               "the amount field holds no number");
  for (int column = kColumnD; column <= kColumnH; ++column) {
    cells.Number(kTableStartingRow, column, 0.0);
  }
}

void WriteMonthlyRows(CellWriter& cells, const ScheduleInputs& inputs, int months,
                      std::optional<double> rate) {
  const calc::AnnuityTableStart start{cells.NumberIn(kTableStartingRow, kColumnC).value_or(0), rate,
                                      cells.NumberIn(kPaymentRow, kColumnD)};
  const auto rows = calc::AnnuityTableRows(start, months);
  for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
    const auto& row = rows[static_cast<std::size_t>(k - 1)];
    const int i = kTableStartingRow + k;
    WriteMonth(cells, i, k, inputs.today);
    cells.Number(i, kColumnC, row.remaining);
    cells.Number(i, kColumnD, row.interest, kNoFigure);
    cells.Number(i, kColumnE, row.totalInterest);
    cells.Number(i, kColumnF, row.principal, kNoFigure);
    cells.Number(i, kColumnG, row.totalPrincipal);
    cells.Number(i, kColumnH, row.totalPaid, kNoFigure);
  }
}

}  // namespace

int MonthsOf(const ScheduleInputs& inputs) {
  return inputs.termIndex < 0 ? 0 : (inputs.termIndex + 1) * calc::kMonthsPerYear;
}

sheet::Sheet BuildRepaymentTable(const ScheduleInputs& inputs,
                                 const calc::NumberConventions& conventions,
                                 sheet::ReasonLog& log) {
  sheet::Sheet sheet;
  CellWriter cells(sheet, "Schedule", conventions, log);
  MergeTitleAndSummaryCells(sheet, kSummaryRows);
  SetColumns(sheet, log);
  const auto amount = cells.FieldNumber(inputs.amountText, "amount field");
  WriteTitleAndSummary(cells, inputs, amount);
  WriteHeadings(cells, kTableHeadingRow, kHeadings);
  WriteStartingRow(cells, inputs, amount);
  const int months = MonthsOf(inputs);
  WriteMonthlyRows(cells, inputs, months, cells.FieldNumber(inputs.rateText, "rate field"));
  const int closingRow = kTableStartingRow + 1 + months;
  WriteClosingLines(cells, closingRow, inputs.makerWebAddress);
  SetTitleFont(sheet);
  SetViewAndPrint(sheet, kTableHeadingRow, closingRow + 1);
  return sheet;
}

std::vector<sheet::CellArea> InterestAndPrincipalAreas(int months) {
  std::vector<sheet::CellArea> areas;
  for (const int column : {kColumnA, kColumnD, kColumnF}) {
    areas.push_back({kTableHeadingRow, column, kTableHeadingRow, column});
  }
  for (const int column : {kColumnA, kColumnD, kColumnF}) {
    areas.push_back({kTableStartingRow + 1, column, kTableStartingRow + months, column});
  }
  return areas;
}

}  // namespace schedule
