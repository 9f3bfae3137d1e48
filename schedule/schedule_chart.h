#pragma once

#include <string>

#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"

namespace schedule {

// Adds the sheet 还款图 behind the schedule sheet, with a chart of each month's interest and
// principal stacked over the months, drawn from the schedule sheet's own cells so that it follows
// an edited cell; then brings the schedule sheet to the front again. Each step is one of its own:
// one that fails is passed over, its reason in the log, and the schedule sheet is left as it is.
void DrawRepaymentChart(sheet::XlWorkbook& workbook, sheet::XlWorksheet& schedule,
                        const std::string& title, int months, sheet::ReasonLog& log);

}  // namespace schedule
