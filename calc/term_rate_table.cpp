#include "calc/term_rate_table.h"

#include "calc/number_reading.h"

namespace calc {

std::variant<TermRateTable, LoanFailure> FillTermRateTable(const std::string& rateText,
                                                           const NumberConventions& conventions) {
  TermRateTable table{};
  for (int years = 1; years <= kTermCount; ++years) {
    const auto outcome = ComputeLoanFigures("1", years - 1, rateText, conventions);
    if (const auto* failure = std::get_if<LoanFailure>(&outcome)) return *failure;
    table[static_cast<std::size_t>(years)] =
        *ReadNumber(std::get<LoanFigures>(outcome).paymentPlainText, conventions);
  }
  return table;
}

}  // namespace calc
