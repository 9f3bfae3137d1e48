#pragma once

#include "calc/number_conventions.h"
#include "schedule/schedule_inputs.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace schedule {

// The workbook a press hands over: the repayment table in front, then its chart, then the same loan
// repaid in equal parts of its principal (等额本金), and last the prepayment's what-if, which the
// user's spreadsheet recomputes as they change it. Each sheet is made by a builder of its own; a
// cell whose input does not read as a number is left out with its reason in the log, and a sheet
// that cannot be made at all is left out so.
sheet::Workbook BuildScheduleWorkbook(const ScheduleInputs& inputs,
                                      const calc::NumberConventions& conventions,
                                      sheet::ReasonLog& log);

}  // namespace schedule
