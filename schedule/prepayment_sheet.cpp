#include "schedule/prepayment_sheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <variant>

#include "calc/loan_figures.h"
#include "calc/prepayment.h"
#include "calc/title_line.h"
#include "schedule/calendar.h"
#include "schedule/cell_writer.h"
#include "schedule/prepayment_formulas.h"
#include "schedule/prepayment_places.h"
#include "schedule/repayment_table_sheet.h"
#include "schedule/table_page.h"

namespace schedule {

namespace {

using P = PrepaymentPlaces;

constexpr const char* kYuanFormat = "￥#,##0.00_);[Red](￥#,##0.00)";
constexpr sheet::Colour kInputFill = 0xFFF2CC;  // light yellow
// After the first year, or halfway through a loan of one year, so that it shows at once.
constexpr int kDefaultMonth = 12;
constexpr std::array<double, 11> kColumnWidths = {18, 14, 14, 12, 12, 12, 14, 3, 20, 14, 14};
constexpr std::array<const char*, 7> kHeadings = {"期数", "还款时间", "剩余本金", "月供",
                                                  "利息", "本金",     "累计利息"};

sheet::CellValue Blank() { return std::string(); }

void Put(sheet::Sheet& sheet, int row, int column, std::string formula, sheet::CellValue value,
         const char* format = "") {
  sheet::Cell& cell = sheet.At(row, column);
  cell.formula = std::move(formula);
  cell.value = std::move(value);
  cell.numberFormat = format;
}

// The window's loan as the repayment table figures it, with the figures the sheet shows of it.
struct WindowLoan {
  calc::PrepaidLoan loan;
  double oldInterest = 0;
};

// The loan's figures, typed in as the repayment table types them, so that the payment is the
// table's own to the last bit; none where a field holds no number.
std::optional<WindowLoan> WriteLoan(CellWriter& cells, sheet::Sheet& sheet,
                                    const ScheduleInputs& inputs, int months) {
  const auto amount = cells.FieldNumber(inputs.amountText, "amount field");
  const auto rate = cells.FieldNumber(inputs.rateText, "rate field");
  const auto payment = cells.FieldNumber(inputs.paymentText, "payment field");
  const auto interest = cells.FieldNumber(inputs.interestText, "interest field");
  if (!amount || !rate || !payment || !interest) return std::nullopt;
  const double principal = *amount * calc::kYuanPerWan;
  const auto labelled = [&](int row, const char* label) {
    cells.Text(row, P::kColumnA, label);
    return row;
  };
  cells.Number(labelled(P::kPrincipalRow, "贷款金额"), P::kColumnB, principal);
  cells.Number(labelled(P::kRateRow, "月利率（%）"), P::kColumnB, *rate);
  cells.Date(labelled(P::kStartRow, "起始日期"), P::kColumnB, inputs.today);
  cells.Currency(labelled(P::kOldPaymentRow, "原月供"), P::kColumnB, payment, "");
  cells.Number(labelled(P::kOldTermRow, "原期数"), P::kColumnB, months);
  cells.Currency(labelled(P::kOldInterestRow, "原总利息"), P::kColumnB, interest, "");
  for (const int row : {P::kPrincipalRow, P::kOldPaymentRow, P::kOldInterestRow}) {
    sheet.At(row, P::kColumnB).numberFormat = kYuanFormat;
  }
  sheet.At(P::kStartRow, P::kColumnB).numberFormat = sheet::kShortDateFormat;
  return WindowLoan{
      {principal, *rate, months, cells.NumberIn(P::kOldPaymentRow, P::kColumnB).value_or(0)},
      cells.NumberIn(P::kOldInterestRow, P::kColumnB).value_or(0)};
}

void WriteInput(CellWriter& cells, sheet::Sheet& sheet, int row, const char* label,
                const std::string& hint, const std::string& note) {
  cells.Text(row, P::kColumnA, label);
  cells.Text(row, P::kColumnC, hint);
  sheet::Cell& input = sheet.At(row, P::kColumnB);
  input.fill = kInputFill;
  input.note = note;
}

void WriteInputs(CellWriter& cells, sheet::Sheet& sheet, const calc::Prepayment& start,
                 int months) {
  const std::string last = std::to_string(months - 1);
  WriteInput(cells, sheet, P::kMonthRow, "提前还款期数", "1 至 " + last + "，第几期还款之后",
             "在第几期的月供还过之后一次提前还款：1 至 " + last + " 之间的整数。");
  cells.Number(P::kMonthRow, P::kColumnB, start.afterMonth);
  WriteInput(cells, sheet, P::kAmountRow, "提前还款金额（元）", "不超过那时所欠的本金",
             "一次提前还的本金，单位元，不能超过那时所欠的本金。");
  cells.Number(P::kAmountRow, P::kColumnB, start.amount);
  sheet.At(P::kAmountRow, P::kColumnB).numberFormat = kYuanFormat;
  WriteInput(cells, sheet, P::kWayRow, "方式", "缩短年限 或 减少月供",
             "缩短年限：月供不变，提前结清；减少月供：结清时间不变，以后每月少还。");
  cells.Text(P::kWayRow, P::kColumnB, kShortenTerm);
  sheet.validations.push_back(
      {{P::kWayRow, P::kColumnB, P::kWayRow, P::kColumnB}, {kShortenTerm, kLowerPayment}});
}

// What the formulas work from: the check of the inputs, the balance before and after the lump
// sum, the interest so far, whether the rows ran out, and the repayment table after each month.
void WriteWork(CellWriter& cells, sheet::Sheet& sheet, const PrepaymentFormulas& formulas,
               const std::vector<calc::TableMonthEnd>& ends, const calc::Prepayment& start,
               const calc::PrepaymentOutcome& outcome) {
  const auto* plan = std::get_if<calc::PrepaymentPlan>(&outcome);
  const auto* problem = std::get_if<calc::PrepaymentProblem>(&outcome);
  const int months = static_cast<int>(ends.size());
  const auto& before = ends[static_cast<std::size_t>(start.afterMonth - 1)];
  const auto owedAfter = calc::RoundToFen(before.owed - start.amount).value_or(0);
  const auto work = [&](int row, const char* label, std::string formula, sheet::CellValue value) {
    cells.Text(row, P::kWorkLabelColumn, label);
    Put(sheet, row, P::kWorkColumn, std::move(formula), std::move(value));
  };
  work(P::kCheckRow, "输入检查", formulas.Check(),
       problem ? ProblemText(*problem, months, start.afterMonth) : std::string());
  work(P::kOwedBeforeRow, "提前还款前本金", formulas.OwedBefore(), before.owed);
  work(P::kOwedAfterRow, "提前还款后本金", formulas.OwedAfter(), calc::Yuan(owedAfter));
  work(P::kInterestBeforeRow, "提前还款前累计利息", formulas.InterestBefore(),
       before.totalInterest);
  work(P::kRunOutRow, "到表末仍未还清", formulas.RunOut(), plan && !plan->paidOff ? 1.0 : 0.0);
  sheet.At(P::kRunOutRow, P::kWorkColumn).numberFormat = "0";

  cells.Text(P::kTableTitleRow, P::kWorkLabelColumn, "原还款表（每期还款后）");
  cells.Text(P::kTableHeadingRow, P::kWorkLabelColumn, "期数");
  cells.Text(P::kTableHeadingRow, P::kWorkColumn, "剩余本金");
  cells.Text(P::kTableHeadingRow, P::kWorkInterestColumn, "累计利息");
  for (int month = 1; month <= months; ++month) {
    const int row = P::kTableFirstRow + month - 1;
    const auto& end = ends[static_cast<std::size_t>(month - 1)];
    cells.Number(row, P::kWorkLabelColumn, month);
    cells.Number(row, P::kWorkColumn, end.owed);
    cells.Number(row, P::kWorkInterestColumn, end.totalInterest);
  }
}

void WriteResults(CellWriter& cells, sheet::Sheet& sheet, const PrepaymentFormulas& formulas,
                  const ScheduleInputs& inputs, const WindowLoan& window,
                  const calc::Prepayment& start, const calc::PrepaymentOutcome& outcome) {
  const auto* plan = std::get_if<calc::PrepaymentPlan>(&outcome);
  const auto* problem = std::get_if<calc::PrepaymentProblem>(&outcome);
  const int months = window.loan.months;
  cells.Text(P::kResultsRow, P::kColumnA, "结果");
  sheet.At(P::kResultsRow, P::kColumnA).font.bold = true;
  std::string message;
  if (problem) message = ProblemText(*problem, months, start.afterMonth);
  if (plan && !plan->paidOff) message = RunOutText(start.afterMonth, months);
  Put(sheet, P::kResultsRow, P::kColumnB, formulas.Message(), message);
  sheet.At(P::kResultsRow, P::kColumnB).font.bold = true;

  const bool known = plan && plan->paidOff;
  const int term = plan ? start.afterMonth + static_cast<int>(plan->months.size()) : 0;
  const calc::Fen64 oldInterest = calc::RoundToFen(window.oldInterest).value_or(0);
  const auto result = [&](int row, const char* label, std::string formula, sheet::CellValue value,
                          const char* format) {
    cells.Text(row, P::kColumnA, label);
    Put(sheet, row, P::kColumnB, std::move(formula), std::move(value), format);
  };
  result(P::kNewPaymentRow, "新月供", formulas.NewPayment(),
         plan ? sheet::CellValue{calc::Yuan(plan->payment)} : Blank(), kYuanFormat);
  result(P::kNewTermRow, "新期数", formulas.NewTerm(),
         known ? sheet::CellValue{static_cast<double>(term)} : Blank(), "");
  result(P::kEndDateRow, "结清时间", formulas.EndDate(),
         known ? sheet::CellValue{AddMonths(inputs.today, term)} : Blank(),
         sheet::kShortDateFormat);
  result(P::kNewInterestRow, "新总利息", formulas.NewInterest(),
         known ? sheet::CellValue{calc::Yuan(plan->totalInterest)} : Blank(), kYuanFormat);
  result(P::kSavedRow, "节省利息", formulas.Saved(),
         known ? sheet::CellValue{calc::Yuan(oldInterest - plan->totalInterest)} : Blank(),
         kYuanFormat);
}

void WriteMonths(CellWriter& cells, sheet::Sheet& sheet, const PrepaymentFormulas& formulas,
                 const ScheduleInputs& inputs, const std::vector<calc::TableMonthEnd>& ends,
                 const calc::Prepayment& start, const calc::PrepaymentOutcome& outcome) {
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    cells.Text(P::kHeadingRow, P::kColumnA + static_cast<int>(i), kHeadings[i]);
  }
  const auto* plan = std::get_if<calc::PrepaymentPlan>(&outcome);
  const auto& before = ends[static_cast<std::size_t>(start.afterMonth - 1)];
  const std::array<sheet::CellValue, 7> lumpSum = {std::string("提前还款"),
                                                   AddMonths(inputs.today, start.afterMonth),
                                                   before.owed,
                                                   start.amount,
                                                   Blank(),
                                                   start.amount,
                                                   before.totalInterest};
  for (int column = P::kColumnA; column <= P::kColumnG; ++column) {
    std::string formula = formulas.LumpSum(column);
    if (formula.empty()) continue;
    Put(sheet, P::kLumpSumRow, column, std::move(formula),
        plan ? lumpSum[static_cast<std::size_t>(column - 1)] : Blank());
  }
  const int months = static_cast<int>(ends.size());
  for (int index = 1; index <= months; ++index) {
    const int row = P::kFirstMonthRow + index - 1;
    const bool owed = plan && index <= static_cast<int>(plan->months.size());
    const auto* month = owed ? &plan->months[static_cast<std::size_t>(index - 1)] : nullptr;
    const auto yuan = [&](calc::Fen64 calc::PrepaymentMonth::*figure) {
      return month ? sheet::CellValue{calc::Yuan(month->*figure)} : Blank();
    };
    const std::array<sheet::CellValue, 7> values = {
        month ? sheet::CellValue{static_cast<double>(month->month)} : Blank(),
        month ? sheet::CellValue{AddMonths(inputs.today, month->month)} : Blank(),
        yuan(&calc::PrepaymentMonth::owed),
        yuan(&calc::PrepaymentMonth::payment),
        yuan(&calc::PrepaymentMonth::interest),
        yuan(&calc::PrepaymentMonth::principal),
        yuan(&calc::PrepaymentMonth::totalInterest)};
    for (int column = P::kColumnA; column <= P::kColumnG; ++column) {
      Put(sheet, row, column, formulas.Month(index, column),
          values[static_cast<std::size_t>(column - 1)],
          column == P::kColumnB ? sheet::kShortDateFormat : "");
    }
  }
  sheet.At(P::kLumpSumRow, P::kColumnB).numberFormat = sheet::kShortDateFormat;
}

void SetColumnsAndPage(sheet::Sheet& sheet, int months) {
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) {
    sheet.columns[P::kColumnA + static_cast<int>(i)].width = kColumnWidths[i];
  }
  for (const int column : {P::kColumnC, P::kColumnD, P::kColumnE, P::kColumnF, P::kColumnG,
                           P::kWorkColumn, P::kWorkInterestColumn}) {
    sheet.columns[column].numberFormat = kYuanFormat;
  }
  // The inputs, results and months print, the work beside them does not.
  const int lastRow = P::kFirstMonthRow + months - 1;
  sheet.page = PagesOfMonths(sheet::RowSpan{P::kHeadingRow, P::kHeadingRow},
                             sheet::CellArea{1, P::kColumnA, lastRow, P::kColumnG});
}

}  // namespace

std::optional<sheet::Sheet> BuildPrepaymentSheet(const ScheduleInputs& inputs,
                                                 const calc::NumberConventions& conventions,
                                                 sheet::ReasonLog& log) {
  const int months = MonthsOf(inputs);
  if (months < 1) {
    log.Note("Prepayment: no term is chosen, so there is no prepayment sheet");
    return std::nullopt;
  }
  sheet::Sheet sheet;
  sheet.name = "提前还款";
  CellWriter cells(sheet, "Prepayment", conventions, log);
  const auto window = WriteLoan(cells, sheet, inputs, months);
  if (!window) {
    log.Note("Prepayment: a field of the window holds no number, so there is no prepayment sheet");
    return std::nullopt;
  }
  const calc::Prepayment start{
      std::min(kDefaultMonth, months / 2),
      calc::Yuan(calc::RoundToFen(window->loan.principal / 10).value_or(0)),
      calc::PrepaymentWay::kShortenTerm};
  const auto outcome = calc::PlanPrepayment(window->loan, start, months);
  if (const auto* problem = std::get_if<calc::PrepaymentProblem>(&outcome);
      problem && *problem == calc::PrepaymentProblem::kLoanOutOfReach) {
    log.Note(
        "Prepayment: the loan's figures are beyond what the sheet counts to the fen, so "
        "there is no prepayment sheet");
    return std::nullopt;
  }
  const auto ends = calc::TableMonthEnds(window->loan);
  const PrepaymentFormulas formulas(months);

  cells.Text(P::kTitleRow, P::kColumnA, calc::PrepaymentTitle(inputs.amountText, inputs.termIndex));
  sheet::Font& titleFont = sheet.At(P::kTitleRow, P::kColumnA).font;
  titleFont.bold = true;
  titleFont.size = 16;
  cells.Text(P::kGuideRow, P::kColumnA, "改动黄色的三格，结果和下面的还款计划随之重算。");
  WriteInputs(cells, sheet, start, months);
  WriteWork(cells, sheet, formulas, ends, start, outcome);
  WriteResults(cells, sheet, formulas, inputs, *window, start, outcome);
  WriteMonths(cells, sheet, formulas, inputs, ends, start, outcome);
  SetColumnsAndPage(sheet, months);
  return sheet;
}

}  // namespace schedule
