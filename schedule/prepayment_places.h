#pragma once

#include <string>

#include "sheet/sheet_address.h"

namespace schedule {

// Where each part of the sheet 提前还款 stands: the loan and the inputs at the top, the results
// under them, the months after the prepayment below; to the right, what the formulas work from,
// the repayment table's balance after each month among it.
struct PrepaymentPlaces {
  static constexpr int kColumnA = 1, kColumnB = 2, kColumnC = 3, kColumnD = 4, kColumnE = 5,
                       kColumnF = 6, kColumnG = 7;

  static constexpr int kTitleRow = 1, kGuideRow = 2;
  // The loan, in column B, as the repayment table has it.
  static constexpr int kPrincipalRow = 4, kRateRow = 5, kStartRow = 6;
  // The inputs, in column B, each with a short note in column C.
  static constexpr int kMonthRow = 8, kAmountRow = 9, kWayRow = 10;
  // The results, in column B; the message stands beside 结果.
  static constexpr int kResultsRow = 12, kOldPaymentRow = 13, kNewPaymentRow = 14, kOldTermRow = 15,
                       kNewTermRow = 16, kEndDateRow = 17, kOldInterestRow = 18,
                       kNewInterestRow = 19, kSavedRow = 20;
  // The months after the prepayment, columns A to G: headings, the lump sum's line, then a row
  // a month, as many rows as the term has months.
  static constexpr int kHeadingRow = 22, kLumpSumRow = 23, kFirstMonthRow = 24;

  // What the formulas work from: each figure in column J beside its label in column I.
  static constexpr int kWorkLabelColumn = 9, kWorkColumn = 10, kWorkInterestColumn = 11;
  static constexpr int kCheckRow = 4, kOwedBeforeRow = 5, kOwedAfterRow = 6, kInterestBeforeRow = 7,
                       kRunOutRow = 8;
  // The repayment table after each month, a row a month from kTableFirstRow: the month, the
  // balance and the interest so far.
  static constexpr int kTableTitleRow = 10, kTableHeadingRow = 11, kTableFirstRow = 12;
};

// The choices of 方式.
inline constexpr const char* kShortenTerm = "缩短年限";
inline constexpr const char* kLowerPayment = "减少月供";

// A cell's address as a formula names it: "B8", or fixed, "$B$8".
inline std::string CellAt(int row, int column) {
  return sheet::AddressOf({row, column, row, column});
}
inline std::string FixedAt(int row, int column) {
  return sheet::FixedAddressOf({row, column, row, column});
}

}  // namespace schedule
