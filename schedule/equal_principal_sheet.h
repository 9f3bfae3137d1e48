#pragma once

#include <optional>

#include "calc/number_conventions.h"
#include "schedule/schedule_inputs.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

// 等额本金: the window's loan repaid in equal parts of its principal, laid out as the repayment
// table is: a merged title, a summary with the figures a borrower weighs against the window's
// 等额本息, headings, a row per month, whose date stands as in the repayment table, and the two
// closing lines. Every figure is reckoned in fen as banks reckon it.
namespace schedule {

constexpr int kEqualPrincipalHeadingRow = 6;

// None, with the reason in the log, where the amount, the rate or the term does not read or a
// figure goes beyond what a cell holds.
std::optional<sheet::Sheet> BuildEqualPrincipalTable(const ScheduleInputs& inputs,
                                                     const calc::NumberConventions& conventions,
                                                     sheet::ReasonLog& log);

}  // namespace schedule
