#pragma once

#include <optional>

#include "calc/number_conventions.h"
#include "schedule/schedule_inputs.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace schedule {

// 提前还款: what a lump sum paid back early does to the window's loan, recomputed by the user's
// spreadsheet as they change its three inputs (after which month, how much, and whether to keep
// the payment or the end): the new payment, term, end and interest, and the months after it to the
// new end. Its cells hold formulas, each with the result calc figured for the inputs it starts
// with, so that a reader that never recalculates shows the same. None, with the reason in the log,
// where the window's fields make no loan to prepay.
std::optional<sheet::Sheet> BuildPrepaymentSheet(const ScheduleInputs& inputs,
                                                 const calc::NumberConventions& conventions,
                                                 sheet::ReasonLog& log);

}  // namespace schedule
