#pragma once

#include "number_conventions.h"
#include "schedule_window.h"
#include "spreadsheet.h"

namespace schedule {

// Builds the repayment schedule from the window's fields as they stand: opens the maker's web
// page, fills the first sheet of a new workbook while the spreadsheet application stays hidden,
// then shows it to the user, who owns it from then on. A step that fails is passed over in
// silence; the title line shows a status text meanwhile and the title again at the end.
void GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                      const loan::NumberConventions& conventions);

}  // namespace schedule
