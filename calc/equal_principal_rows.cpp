#include "calc/equal_principal_rows.h"

namespace calc {

EqualPrincipalTable EqualPrincipalRows(const DecimalNumber& amountWan,
                                       const DecimalNumber& ratePercent, int months) {
  EqualPrincipalTable table;
  table.loan = FenOfWan(amountWan);
  if (months < 1) return table;
  const Fen monthly = table.loan.DividedBy(static_cast<std::uint32_t>(months));
  const MonthlyRate rate(ratePercent);
  table.monthlyDecrease = rate.InterestOn(monthly);
  table.rows.reserve(static_cast<std::size_t>(months));
  Fen owed = table.loan;
  Fen totalInterest;
  Fen totalPaid;
  for (int month = 1; month <= months; ++month) {
    EqualPrincipalRow row;
    row.owed = owed;
    row.principal = month < months ? monthly : owed;
    row.interest = rate.InterestOn(owed);
    row.payment = row.principal + row.interest;
    totalInterest = totalInterest + row.interest;
    totalPaid = totalPaid + row.payment;
    row.totalInterest = totalInterest;
    row.totalPaid = totalPaid;
    owed = owed - row.principal;
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace calc
