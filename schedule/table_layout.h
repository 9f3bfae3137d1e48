#pragma once

#include <optional>
#include <span>
#include <string>

#include "schedule/cell_writer.h"
#include "sheet/cell_value.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

// What the schedule's tables share, so that one reads as the other: the bold title merged over
// A1:I1, the summary below it with its texts merged over A:B and its figures labelled, the
// headings, the widths and the currency format of the columns, each month's number and date, and
// the two closing lines.
namespace schedule {

constexpr int kColumnA = 1, kColumnB = 2, kColumnC = 3, kColumnD = 4, kColumnE = 5, kColumnF = 6,
              kColumnG = 7, kColumnH = 8;

// The title and the first `summaryRows` rows below it, in A:B, each one line shrunk to fit.
void MergeTitleAndSummaryCells(sheet::Sheet& sheet, int summaryRows);

// In A1: 17 blanks, the loan's title, then the maker.
void WriteTitle(CellWriter& cells, const std::string& title);

// Characters 1 to 60 of the title, the whole title for any usual amount, in 宋体 bold 20 points.
void SetTitleFont(sheet::Sheet& sheet);

// "月利率: 0.3675" in column A.
void WriteSummaryText(CellWriter& cells, int row, const std::string& label,
                      const std::string& text);

// The label, and the figure in yuan in the column to its right; without the figure, with the
// reason `missing` in the log, where there is none.
void WriteSummaryFigure(CellWriter& cells, int row, int column, const std::string& label,
                        std::optional<double> yuan, const char* missing);

void WriteHeadings(CellWriter& cells, int row, std::span<const char* const> headings);

// The widths of A to J, and the currency format of C to I.
void SetColumns(sheet::Sheet& sheet, sheet::ReasonLog& log);

// The month's number in column A and in B its date, so many calendar months after today.
void WriteMonth(CellWriter& cells, int row, int month, const sheet::Date& today);

// The two lines below the months, from `row` on, each ending in the maker's web address.
void WriteClosingLines(CellWriter& cells, int row, const std::string& makerWebAddress);

}  // namespace schedule
