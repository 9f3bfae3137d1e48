#pragma once

#include "calc/number_conventions.h"
#include "schedule/schedule_window.h"
#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"

namespace schedule {

// Whether the schedule's workbook reached the user in a spreadsheet application.
enum class ScheduleOutcome { kShown, kShownNowhere };

// Builds the repayment schedule from the window's fields as they stand: opens the maker's web
// page, fills the first sheet of a new workbook and charts its months on a second sheet while the
// spreadsheet application stays hidden, then shows it to the user, who owns it from then on, with
// the first sheet in front. A step that fails is passed over without a word to the user, its
// reason left in the log. An application that gives no workbook or no sheet, does not take every
// cell of the schedule or does not show the workbook is quit, and the schedule starts afresh in
// the next one there is. The title line shows a status text meanwhile and the title again at the
// end.
ScheduleOutcome GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                                 const calc::NumberConventions& conventions, sheet::ReasonLog& log);

}  // namespace schedule
