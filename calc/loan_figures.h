#pragma once

#include <string>
#include <variant>

#include "calc/number_conventions.h"

namespace calc {

constexpr int kTermCount = 30;  // terms of 1 to 30 years, indexed 0 to 29
constexpr int kMonthsPerYear = 12;
constexpr double kYuanPerWan = 10000;

struct LoanFigures {
  std::string paymentPlainText;
  std::string totalText;
  std::string interestText;
  std::string titleLine;
  std::string paymentDisplayText;
};

enum class LoanFailure {
  AmountNotANumber,
  RateNotANumber,
  TermOutOfRange,
  Overflow,
};

using LoanOutcome = std::variant<LoanFigures, LoanFailure>;

// The monthly payment of an equal-instalment loan of `amountText` 万 over the term, at the
// monthly rate `rateText` in percent, with the total repayment and the total interest. Each step
// starts from the text the step before wrote, as the window shows them. A zero rate is an
// interest-free loan.
LoanOutcome ComputeLoanFigures(const std::string& amountText, int termIndex,
                               const std::string& rateText,
                               const NumberConventions& conventions = {});

}  // namespace calc
