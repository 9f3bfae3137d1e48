#include "calc/annuity_rows.h"

namespace calc {

// Each figure is the arithmetic of the sheet's own cells in their order: C = C↑ − F↑,
// D = C × rate / 100, E = E↑ + D, F = payment − D, G = G↑ + F, H = payment × month.
std::vector<AnnuityRow> AnnuityTableRows(const AnnuityTableStart& start, int months) {
  std::vector<AnnuityRow> rows;
  if (months < 1) return rows;
  rows.reserve(static_cast<std::size_t>(months));
  // The starting row: the whole principal owed, nothing paid yet.
  double remaining = start.principal;
  double repaid = 0;
  double totalInterest = 0;
  double totalPrincipal = 0;
  const double payment = start.payment.value_or(0);
  for (int month = 1; month <= months; ++month) {
    AnnuityRow row;
    row.remaining = remaining - repaid;
    if (start.ratePercent) row.interest = row.remaining * *start.ratePercent / 100;
    const double interest = row.interest.value_or(0);
    row.totalInterest = totalInterest + interest;
    if (start.payment) {
      row.principal = payment - interest;
      row.totalPaid = payment * month;
    }
    row.totalPrincipal = totalPrincipal + row.principal.value_or(0);
    remaining = row.remaining;
    repaid = row.principal.value_or(0);
    totalInterest = row.totalInterest;
    totalPrincipal = row.totalPrincipal;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace calc
