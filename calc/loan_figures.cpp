#include "calc/loan_figures.h"

#include <cmath>
#include <cstdint>

#include "calc/integer_power.h"
#include "calc/number_reading.h"
#include "calc/number_texts.h"
#include "calc/title_line.h"

namespace calc {

LoanOutcome ComputeLoanFigures(const std::string& amountText, int termIndex,
                               const std::string& rateText, const NumberConventions& conventions) {
  const auto amount = ReadNumber(amountText, conventions);
  if (!amount) return LoanFailure::AmountNotANumber;
  const auto rate = ReadNumber(rateText, conventions);
  if (!rate) return LoanFailure::RateNotANumber;
  if (termIndex < 0 || termIndex >= kTermCount) return LoanFailure::TermOutOfRange;

  const int years = termIndex + 1;
  const auto months = static_cast<std::int16_t>(years * kMonthsPerYear);
  const double monthlyRate = *rate / 100;
  const double growth = IntegerPower(1 + monthlyRate, months);
  // A rate too small to move 1 + rate away from 1 charges no interest either.
  const double payment = growth == 1
                             ? *amount * kYuanPerWan / months
                             : *amount * kYuanPerWan * (monthlyRate * growth) / (growth - 1);
  if (!std::isfinite(payment)) return LoanFailure::Overflow;

  // The texts hold 15 significant digits, so a value at the edge of the range can round past it.
  LoanFigures figures;
  figures.paymentPlainText = PlainText(payment, conventions);
  const auto plainPayment = ReadNumber(figures.paymentPlainText, conventions);
  if (!plainPayment) return LoanFailure::Overflow;
  const double total = *plainPayment * kMonthsPerYear * years;
  if (!std::isfinite(total)) return LoanFailure::Overflow;
  figures.totalText = TwoDecimalText(total, conventions);
  const auto roundedTotal = ReadNumber(figures.totalText, conventions);
  if (!roundedTotal) return LoanFailure::Overflow;
  const double interest = *roundedTotal - *amount * kYuanPerWan;
  if (!std::isfinite(interest)) return LoanFailure::Overflow;
  figures.interestText = TwoDecimalText(interest, conventions);
  figures.titleLine = TitleLine(amountText, termIndex);
  figures.paymentDisplayText = DisplayText(*plainPayment, conventions);
  return figures;
}

}  // namespace calc
