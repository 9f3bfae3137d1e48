#pragma once

#include <vector>

#include "calc/number_conventions.h"
#include "schedule/schedule_inputs.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

// The repayment table, the workbook's first sheet: a merged title, a summary of the window's
// figures, column headings, a starting row, a row per month and two closing lines. The summary's
// payment, as the sheet stores it (rounded to the fen), drives every monthly row.
namespace schedule {

constexpr int kTableHeadingRow = 5;
constexpr int kTableStartingRow = 6;

// The months of the term chosen; none where no term is chosen.
int MonthsOf(const ScheduleInputs& inputs);

sheet::Sheet BuildRepaymentTable(const ScheduleInputs& inputs,
                                 const calc::NumberConventions& conventions, sheet::ReasonLog& log);

// Where the headings and the monthly figures of interest and principal stand, with the month
// numbers of column A before them: A5, D5, F5, A7:A18, D7:D18 and F7:F18 for 12 months.
std::vector<sheet::CellArea> InterestAndPrincipalAreas(int months);

}  // namespace schedule
