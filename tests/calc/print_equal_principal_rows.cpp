// Prints the 等额本金 table of a loan in fen, for an independent computation to check: the loan
// and the monthly decrease, then a line a month of what is owed at its start, the payment, the
// interest, the principal, the interest so far and the payments so far.
#include <cstdlib>
#include <iostream>
#include <string>

#include "calc/equal_principal_rows.h"

int main(int argc, char* argv[]) {
  const auto amount = argc == 4 ? calc::ReadDecimal(argv[1]) : std::nullopt;
  const auto rate = argc == 4 ? calc::ReadDecimal(argv[2]) : std::nullopt;
  if (!amount || !rate) {
    std::cerr << "usage: print_equal_principal_rows AMOUNT_WAN RATE_PERCENT MONTHS\n";
    return 2;
  }
  const auto table = calc::EqualPrincipalRows(*amount, *rate, std::atoi(argv[3]));
  std::cout << "loan " << table.loan.ToString() << "\n"
            << "decrease " << table.monthlyDecrease.ToString() << "\n";
  for (const auto& row : table.rows) {
    std::cout << row.owed.ToString() << ' ' << row.payment.ToString() << ' '
              << row.interest.ToString() << ' ' << row.principal.ToString() << ' '
              << row.totalInterest.ToString() << ' ' << row.totalPaid.ToString() << '\n';
  }
  return 0;
}
