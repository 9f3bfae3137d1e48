#include "schedule/repayment_table_sheet.h"

#include <array>
#include <utility>

#include "calc/annuity_rows.h"
#include "calc/loan_figures.h"
#include "calc/title_line.h"
#include "schedule/calendar.h"
#include "schedule/cell_writer.h"
#include "sheet/local_number_format.h"

namespace schedule {

namespace {

constexpr int kColumnA = 1, kColumnB = 2, kColumnC = 3, kColumnD = 4, kColumnE = 5, kColumnF = 6,
              kColumnG = 7, kColumnH = 8;
constexpr int kPaymentRow = 2;  // the payment stands in D2

constexpr std::array<sheet::CellArea, 3> kMergedRanges = {
    {{1, 1, 1, 9}, {2, 1, 2, 2}, {3, 1, 3, 2}}};
constexpr std::array<const char*, 8> kHeadings = {"期数",     "还款时间", "剩余本金", "利息",
                                                  "累计利息", "本金",     "累计本金", "累计还款"};
constexpr std::array<double, 10> kColumnWidths = {4, 10, 13, 11, 13, 13, 13, 13, 13, 13};
constexpr int kFirstCurrencyColumn = kColumnC, kLastCurrencyColumn = 9;  // C to I
constexpr const char* kCurrencyFormat = "￥#,##0.00_);[红色](￥#,##0.00)";
constexpr const char* kNoNumber = "its field holds no number";
constexpr const char* kNoFigure = "a cell it is computed from holds no number";

// The merged title and summary cells keep their text on one line, shrunk to fit.
void MergeTitleAndSummaryCells(sheet::Sheet& sheet) {
  sheet::Alignment oneLine;
  oneLine.wrapText = false;
  oneLine.orientation = 0;
  oneLine.addIndent = false;
  oneLine.shrinkToFit = true;
  for (const auto& area : kMergedRanges) {
    sheet.alignments.push_back({area, oneLine});
    sheet.merges.push_back(area);
  }
}

void SetColumns(sheet::Sheet& sheet, sheet::ReasonLog& log) {
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) {
    sheet.columns[kColumnA + static_cast<int>(i)].width = kColumnWidths[i];
  }
  const auto format = sheet::FileNumberFormat(kCurrencyFormat);
  if (!format) {
    log.Note("Schedule: the currency format leaves a quotation or a bracket open");
    return;
  }
  for (int column = kFirstCurrencyColumn; column <= kLastCurrencyColumn; ++column) {
    sheet.columns[column].numberFormat = *format;
  }
}

void WriteTitleAndSummary(CellWriter& cells, const ScheduleInputs& inputs,
                          std::optional<double> amount) {
  cells.Text(1, kColumnA,
             std::string(17, ' ') + calc::TitleLine(inputs.amountText, inputs.termIndex) +
                 "   Varnelo软件提供");
  cells.Text(2, kColumnA, "月利率: " + inputs.rateText);
  cells.Text(2, kColumnC, "月供金额");
  cells.Currency(2, kColumnD, cells.FieldNumber(inputs.paymentText, "payment field"), kNoNumber);
  cells.Text(2, kColumnE, "总利息");
  cells.Currency(2, kColumnF, cells.FieldNumber(inputs.interestText, "interest field"), kNoNumber);
  cells.Text(2, kColumnG, "贷款金额");
  cells.Currency(2, kColumnH, amount ? std::optional(*amount * calc::kYuanPerWan) : std::nullopt,
                 kNoNumber);
  cells.Text(3, kColumnA, "年限: " + inputs.termEntryText);
  cells.Text(3, kColumnG, "总还款金额");
  cells.Currency(3, kColumnH, cells.FieldNumber(inputs.totalText, "total field"), kNoNumber);
}

void WriteStartingRow(CellWriter& cells, const ScheduleInputs& inputs,
                      std::optional<double> amount) {
  cells.Number(kTableStartingRow, kColumnA, 0.0);
  cells.Date(kTableStartingRow, kColumnB, inputs.today);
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
    cells.Number(i, kColumnA, static_cast<double>(k));
    cells.Date(i, kColumnB, AddMonths(inputs.today, k));
    cells.Number(i, kColumnC, row.remaining);
    cells.Number(i, kColumnD, row.interest, kNoFigure);
    cells.Number(i, kColumnE, row.totalInterest);
    cells.Number(i, kColumnF, row.principal, kNoFigure);
    cells.Number(i, kColumnG, row.totalPrincipal);
    cells.Number(i, kColumnH, row.totalPaid, kNoFigure);
  }
}

void WriteClosingLines(CellWriter& cells, const ScheduleInputs& inputs, int months) {
  const int row = kTableStartingRow + 1 + months;
  const std::string& address = inputs.makerWebAddress;
  cells.Text(row, kColumnA,
             std::string(16, ' ') + "此表数据仅供参考   KestmoorVarnelo软件免费提供  " + address);
  cells.Text(row + 1, kColumnA,
             std::string(17, ' ') + "KestmoorVarnelo软件承接各类软件开发，网站开发  " + address);
}

// Characters 1 to 60 of the title: the whole title for any usual amount.
void SetTitleFont(sheet::Sheet& sheet) {
  auto title = sheet.cells.find({1, kColumnA});
  if (title == sheet.cells.end() || !std::holds_alternative<std::string>(title->second.value)) {
    return;
  }
  sheet::Font font;
  font.name = "宋体";
  font.bold = true;
  font.italic = false;
  font.size = 20;
  title->second.fontRuns.push_back({1, 60, font});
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
  MergeTitleAndSummaryCells(sheet);
  SetColumns(sheet, log);
  const auto amount = cells.FieldNumber(inputs.amountText, "amount field");
  WriteTitleAndSummary(cells, inputs, amount);
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    cells.Text(kTableHeadingRow, kColumnA + static_cast<int>(i), kHeadings[i]);
  }
  WriteStartingRow(cells, inputs, amount);
  const int months = MonthsOf(inputs);
  WriteMonthlyRows(cells, inputs, months, cells.FieldNumber(inputs.rateText, "rate field"));
  WriteClosingLines(cells, inputs, months);
  SetTitleFont(sheet);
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
