#include "calc/prepayment.h"

#include <algorithm>
#include <optional>

#include "calc/annuity_rows.h"
#include "calc/integer_power.h"

namespace calc {

namespace {

// The table's months, or none where a figure of it is beyond what fen count, as with a payment
// typed by hand that does not pay the interest.
std::optional<std::vector<TableMonthEnd>> CountableMonthEnds(const PrepaidLoan& loan) {
  auto ends = TableMonthEnds(loan);
  for (const auto& end : ends) {
    if (!RoundToFen(end.owed) || !RoundToFen(end.totalInterest)) return std::nullopt;
  }
  return ends;
}

// The annuity of the amount over the months at the rate, as the sheet's formula figures it.
std::optional<Fen64> LowerPayment(Fen64 owed, double ratePercent, int months) {
  const double amount = Yuan(owed);
  if (ratePercent == 0) return RoundToFen(amount / months);
  const double growth = IntegerPower(1 + ratePercent / 100, months);
  return RoundToFen(amount * ratePercent / 100 * growth / (growth - 1));
}

}  // namespace

std::vector<TableMonthEnd> TableMonthEnds(const PrepaidLoan& loan) {
  std::vector<TableMonthEnd> ends;
  for (const auto& row :
       AnnuityTableRows({loan.principal, loan.ratePercent, loan.payment}, loan.months)) {
    ends.push_back({row.remaining - row.principal.value_or(0), row.totalInterest});
  }
  return ends;
}

PrepaymentOutcome PlanPrepayment(const PrepaidLoan& loan, const Prepayment& prepayment,
                                 int monthsAtMost) {
  const auto rate = PercentRate::Of(loan.ratePercent);
  const auto payment = RoundToFen(loan.payment);
  const auto principal = RoundToFen(loan.principal);
  if (!rate || !payment || *payment <= 0 || !principal || *principal <= 0 || loan.months < 2) {
    return PrepaymentProblem::kLoanOutOfReach;
  }
  const auto table = CountableMonthEnds(loan);
  if (!table) return PrepaymentProblem::kLoanOutOfReach;
  if (prepayment.afterMonth < 1 || prepayment.afterMonth > loan.months - 1) {
    return PrepaymentProblem::kMonthOutsideTerm;
  }
  if (prepayment.amount < 0) return PrepaymentProblem::kNegativeAmount;

  PrepaymentPlan plan;
  const TableMonthEnd& before = (*table)[static_cast<std::size_t>(prepayment.afterMonth - 1)];
  plan.owedBefore = before.owed;
  plan.interestBefore = before.totalInterest;
  const auto owedAfter = RoundToFen(before.owed - prepayment.amount);
  if (!owedAfter || *owedAfter < 0) return PrepaymentProblem::kAmountAboveOwed;
  plan.owedAfter = *owedAfter;
  const bool shorten = prepayment.way == PrepaymentWay::kShortenTerm;
  if (shorten && *payment <= rate->InterestOn(plan.owedAfter)) {
    return PrepaymentProblem::kPaymentBelowInterest;
  }
  if (plan.owedAfter > 0 && shorten) plan.payment = *payment;
  if (plan.owedAfter > 0 && !shorten) {
    const auto lower =
        LowerPayment(plan.owedAfter, loan.ratePercent, loan.months - prepayment.afterMonth);
    if (!lower) return PrepaymentProblem::kLoanOutOfReach;
    plan.payment = *lower;
  }

  Fen64 owed = plan.owedAfter;
  Fen64 totalInterest = *RoundToFen(before.totalInterest);
  const auto allowed = static_cast<std::size_t>(std::max(monthsAtMost, 0));
  for (int month = prepayment.afterMonth + 1; owed > 0; ++month) {
    if (plan.months.size() == allowed) {
      plan.paidOff = false;
      break;
    }
    const Fen64 interest = rate->InterestOn(owed);
    // Lowering the payment keeps the end; either way the last month pays what remains.
    const bool last = owed + interest <= plan.payment || (!shorten && month == loan.months);
    const Fen64 paid = last ? owed + interest : plan.payment;
    totalInterest += interest;
    plan.months.push_back({month, owed, paid, interest, paid - interest, totalInterest});
    owed -= paid - interest;
  }
  plan.totalInterest = totalInterest;
  return plan;
}

}  // namespace calc
