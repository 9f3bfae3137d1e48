#pragma once

#include <optional>
#include <vector>

// The monthly rows of the repayment table, as the sheet figures them: the remaining principal,
// the month's interest on it and the principal the stored payment repays, with their running
// totals. Each figure is computed from the figures before it exactly as the sheet stores them,
// so the payment as rounded to the fen drives the table and a few fen stay owed at its end.
namespace calc {

// What the table starts from, as the summary and the starting row store it. A figure that is not
// there stands in the table as an empty cell, which counts as 0; `payment` none means that the
// payment's cell holds a text, which is no number.
struct AnnuityTableStart {
  double principal = 0;
  std::optional<double> ratePercent;  // the monthly rate in percent; none leaves the interest out
  std::optional<double> payment;      // none leaves out the principal and the total paid
};

// One month; a figure that cannot be computed is left out, and what follows counts it as 0.
struct AnnuityRow {
  double remaining = 0;  // owed at the start of the month
  std::optional<double> interest;
  double totalInterest = 0;
  std::optional<double> principal;  // repaid by the month's payment
  double totalPrincipal = 0;
  std::optional<double> totalPaid;
};

// The rows of months 1 to `months`; none for fewer than one month.
std::vector<AnnuityRow> AnnuityTableRows(const AnnuityTableStart& start, int months);

}  // namespace calc
