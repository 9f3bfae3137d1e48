#include "schedule/equal_principal_sheet.h"

#include <array>
#include <cmath>
#include <vector>

#include "calc/equal_principal_rows.h"
#include "calc/number_texts.h"
#include "calc/title_line.h"
#include "schedule/cell_writer.h"
#include "schedule/repayment_table_sheet.h"
#include "schedule/table_layout.h"
#include "schedule/table_page.h"
#include "sheet/sheet_limits.h"

namespace schedule {

namespace {

constexpr const char* kLabel = "Equal principal";
constexpr int kSummaryRows = 3;
constexpr std::array<const char*, 8> kHeadings = {"期数", "还款时间", "剩余本金", "月供",
                                                  "利息", "本金",     "累计利息", "累计还款"};
constexpr int kAnnualMonths = 12;

// A month's figures in yuan, as the cells hold them: owed at its start, payment, interest,
// principal, interest so far, paid so far.
using MonthInYuan = std::array<double, 6>;

// An amount in yuan, as a cell holds it; none beyond the largest number a cell holds.
std::optional<double> InACell(const calc::Fen& fen) {
  const auto yuan = calc::YuanOf(fen);
  if (!yuan || std::abs(*yuan) > sheet::kLargestNumber) return std::nullopt;
  return yuan;
}

// Every month in yuan; none where a figure goes beyond what a cell holds.
std::optional<std::vector<MonthInYuan>> MonthsInYuan(const calc::EqualPrincipalTable& table) {
  std::vector<MonthInYuan> months;
  months.reserve(table.rows.size());
  for (const auto& row : table.rows) {
    MonthInYuan& month = months.emplace_back();
    const calc::Fen* figures[] = {&row.owed,      &row.payment,       &row.interest,
                                  &row.principal, &row.totalInterest, &row.totalPaid};
    for (std::size_t i = 0; i < month.size(); ++i) {
      const auto yuan = InACell(*figures[i]);
      if (!yuan) return std::nullopt;
      month[i] = *yuan;
    }
  }
  return months;
}

void WriteSummary(CellWriter& cells, const ScheduleInputs& inputs, double rate,
                  const calc::EqualPrincipalTable& table, const std::vector<MonthInYuan>& months,
                  const calc::NumberConventions& conventions) {
  constexpr const char* kTooLarge = "it goes beyond what a cell holds";
  constexpr const char* kNoWindowFigure =
      "the window's figure it is weighed against is no number, or the difference goes beyond "
      "what a cell holds";
  // The window's 等额本息 figure in fen, against which this table's is weighed.
  const auto windowFen = [&](const std::string& text, const char* field) {
    const auto figure = cells.FieldDecimal(text, field);
    return figure ? std::optional(calc::FenOfYuan(*figure)) : std::nullopt;
  };
  const auto windowPayment = windowFen(inputs.paymentText, "payment field");
  const auto windowInterest = windowFen(inputs.interestText, "interest field");
  const calc::Fen& firstPayment = table.rows.front().payment;
  const calc::Fen& totalInterest = table.rows.back().totalInterest;
  const MonthInYuan& first = months.front();
  const MonthInYuan& last = months.back();

  WriteSummaryText(cells, 2, "月利率", inputs.rateText);
  WriteSummaryFigure(cells, 2, kColumnC, "首月还款", first[1], kTooLarge);
  WriteSummaryFigure(cells, 2, kColumnE, "首月多付",
                     windowPayment ? InACell(firstPayment - *windowPayment) : std::nullopt,
                     kNoWindowFigure);
  WriteSummaryFigure(cells, 2, kColumnG, "贷款金额", first[0], kTooLarge);
  WriteSummaryText(cells, 3, "年利率", calc::PlainText(rate * kAnnualMonths, conventions));
  WriteSummaryFigure(cells, 3, kColumnC, "每月递减", InACell(table.monthlyDecrease), kTooLarge);
  WriteSummaryFigure(cells, 3, kColumnE, "总利息", last[4], kTooLarge);
  WriteSummaryFigure(cells, 3, kColumnG, "总还款金额", last[5], kTooLarge);
  WriteSummaryText(cells, 4, "年限", inputs.termEntryText);
  WriteSummaryFigure(cells, 4, kColumnC, "末月还款", last[1], kTooLarge);
  WriteSummaryFigure(cells, 4, kColumnE, "少付利息",
                     windowInterest ? InACell(*windowInterest - totalInterest) : std::nullopt,
                     kNoWindowFigure);
}

}  // namespace

std::optional<sheet::Sheet> BuildEqualPrincipalTable(const ScheduleInputs& inputs,
                                                     const calc::NumberConventions& conventions,
                                                     sheet::ReasonLog& log) {
  const std::string noSheet = std::string(kLabel) + ": there is no 等额本金 sheet, ";
  sheet::Sheet sheet;
  sheet.name = "等额本金";
  CellWriter cells(sheet, kLabel, conventions, log);
  const int months = MonthsOf(inputs);
  const auto amount = cells.FieldDecimal(inputs.amountText, "amount field");
  const auto rate = cells.FieldDecimal(inputs.rateText, "rate field");
  if (months < 1 || !amount || !rate) {
    log.Note(noSheet + "for want of a term, an amount and a rate that read as numbers");
    return std::nullopt;
  }
  const auto table = calc::EqualPrincipalRows(*amount, *rate, months);
  const auto inYuan = MonthsInYuan(table);
  if (!inYuan) {
    log.Note(noSheet + "as its figures go beyond what a cell holds");
    return std::nullopt;
  }

  MergeTitleAndSummaryCells(sheet, kSummaryRows);
  SetColumns(sheet, log);
  WriteTitle(cells, calc::EqualPrincipalTitle(inputs.amountText, inputs.termIndex));
  WriteSummary(cells, inputs, calc::NearestDouble(*rate).value_or(0), table, *inYuan, conventions);
  WriteHeadings(cells, kEqualPrincipalHeadingRow, kHeadings);
  for (int k = 1; k <= months; ++k) {
    const int row = kEqualPrincipalHeadingRow + k;
    WriteMonth(cells, row, k, inputs.today);
    const MonthInYuan& figures = (*inYuan)[static_cast<std::size_t>(k - 1)];
    for (std::size_t i = 0; i < figures.size(); ++i) {
      cells.Number(row, kColumnC + static_cast<int>(i), figures[i]);
    }
  }
  const int closingRow = kEqualPrincipalHeadingRow + 1 + months;
  WriteClosingLines(cells, closingRow, inputs.makerWebAddress);
  SetTitleFont(sheet);
  SetViewAndPrint(sheet, kEqualPrincipalHeadingRow, closingRow + 1);
  return sheet;
}

}  // namespace schedule
