// Prints the plan calc makes of each prepayment read from standard input, one a line:
//   PRINCIPAL RATE MONTHS PAYMENT AFTER_MONTH AMOUNT shorten|lower MONTHS_AT_MOST
// as one line of JSON each, for prepayments_against_fractions.py to hold against its own figures.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "calc/prepayment.h"

namespace {

const char* ProblemName(calc::PrepaymentProblem problem) {
  switch (problem) {
    case calc::PrepaymentProblem::kLoanOutOfReach:
      return "kLoanOutOfReach";
    case calc::PrepaymentProblem::kMonthOutsideTerm:
      return "kMonthOutsideTerm";
    case calc::PrepaymentProblem::kNegativeAmount:
      return "kNegativeAmount";
    case calc::PrepaymentProblem::kAmountAboveOwed:
      return "kAmountAboveOwed";
    case calc::PrepaymentProblem::kPaymentBelowInterest:
      return "kPaymentBelowInterest";
  }
  return "?";
}

// Every digit a double needs to come back as itself.
std::string Exact(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string Json(const calc::PrepaymentPlan& plan) {
  std::ostringstream out;
  out << "{\"owed_before\": " << Exact(plan.owedBefore)
      << ", \"interest_before\": " << Exact(plan.interestBefore)
      << ", \"owed_after\": " << plan.owedAfter << ", \"payment\": " << plan.payment
      << ", \"paid_off\": " << (plan.paidOff ? "true" : "false")
      << ", \"total_interest\": " << plan.totalInterest << ", \"months\": [";
  const char* comma = "";
  for (const auto& m : plan.months) {
    out << comma << "[" << m.month << ", " << m.owed << ", " << m.payment << ", " << m.interest
        << ", " << m.principal << ", " << m.totalInterest << "]";
    comma = ", ";
  }
  out << "]}";
  return out.str();
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    calc::PrepaidLoan loan;
    calc::Prepayment prepayment;
    std::string way;
    int monthsAtMost = 0;
    if (!(fields >> loan.principal >> loan.ratePercent >> loan.months >> loan.payment >>
          prepayment.afterMonth >> prepayment.amount >> way >> monthsAtMost) ||
        (way != "shorten" && way != "lower")) {
      std::cerr << "cannot read: " << line << "\n";
      return 2;
    }
    prepayment.way =
        way == "shorten" ? calc::PrepaymentWay::kShortenTerm : calc::PrepaymentWay::kLowerPayment;
    const auto outcome = calc::PlanPrepayment(loan, prepayment, monthsAtMost);
    if (const auto* problem = std::get_if<calc::PrepaymentProblem>(&outcome)) {
      std::cout << "{\"problem\": \"" << ProblemName(*problem) << "\"}\n";
    } else {
      std::cout << Json(std::get<calc::PrepaymentPlan>(outcome)) << "\n";
    }
  }
  return 0;
}
