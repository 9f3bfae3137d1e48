#pragma once

#include "calc/number_conventions.h"
#include "schedule/schedule_window.h"
#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"

namespace schedule {

// Whether the schedule's workbook reached the user in a spreadsheet application.
enum class ScheduleOutcome { kShown, kShownNowhere };

// Builds the repayment schedule from the window's fields as they stand at its start: opens the
// maker's web page, builds the workbook (the table and its chart), hands it to the spreadsheet
// application while that stays hidden, then shows it to the user, who owns it from then on, with
// the table in front. A part that cannot be made is passed over without a word to the user, its
// reason left in the log. An application that gives no workbook, does not take every cell or
// does not show the workbook is quit, and the next one there is takes the same workbook. The
// title line shows a status text meanwhile and the title again at the end.
ScheduleOutcome GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                                 const calc::NumberConventions& conventions, sheet::ReasonLog& log);

}  // namespace schedule
