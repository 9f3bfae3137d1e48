#pragma once

#include <cstddef>
#include <optional>

#include "schedule/schedule_inputs.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace schedule {

// 还款图: a sheet with one stacked area chart of each month's interest and principal, which
// refers to those cells of the repayment table, the workbook's sheet numbered `table` from 0.
// None, with the reason in the log, where the term has no month.
std::optional<sheet::Sheet> BuildRepaymentChart(const ScheduleInputs& inputs, std::size_t table,
                                                sheet::ReasonLog& log);

}  // namespace schedule
