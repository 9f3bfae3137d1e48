// Feeds arbitrary texts to the number reading and the loan figures: every input must give a
// result or a failure, and a result must read back; the exact reading reads where the other does,
// and the 等额本金 table of what it reads repays the loan to the fen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "calc/equal_principal_rows.h"
#include "calc/loan_figures.h"
#include "calc/number_reading.h"
#include "calc/number_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int termIndex = static_cast<int>(data[0] % 32) - 1;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto split = rest.find('\n');
  const std::string amount = rest.substr(0, split);
  const std::string rate =
      split == std::string::npos ? std::string("0.3675") : rest.substr(split + 1);

  // Past 1e308 the 15 significant digits of a text may round beyond the double range.
  if (const auto value = calc::ReadNumber(amount); value && *value < 1e308 && *value > -1e308) {
    if (!calc::ReadNumber(calc::PlainText(*value)) ||
        !calc::ReadNumber(calc::DisplayText(*value))) {
      __builtin_trap();
    }
  }
  const auto outcome = calc::ComputeLoanFigures(amount, termIndex, rate);
  if (const auto* figures = std::get_if<calc::LoanFigures>(&outcome)) {
    if (!calc::ReadNumber(figures->paymentDisplayText) || !calc::ReadNumber(figures->totalText) ||
        !calc::ReadNumber(figures->interestText)) {
      __builtin_trap();
    }
  }
  const auto exactAmount = calc::ReadDecimal(amount);
  if (exactAmount.has_value() != calc::ReadNumber(amount).has_value()) __builtin_trap();
  const auto exactRate = calc::ReadDecimal(rate);
  if (exactAmount && exactRate && termIndex >= 0) {
    const auto table = calc::EqualPrincipalRows(*exactAmount, *exactRate, (termIndex + 1) * 12);
    calc::Fen repaid;
    for (const auto& row : table.rows) repaid = repaid + row.principal;
    const auto& last = table.rows.back();
    if (repaid != table.loan || last.totalPaid != table.loan + last.totalInterest) {
      __builtin_trap();
    }
  }
  return 0;
}
