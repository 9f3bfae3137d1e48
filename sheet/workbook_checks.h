#pragma once

#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace sheet {

// The workbook without what no spreadsheet application can hold, so that every application is
// handed the same: each part left out with the code of why in the log, named by its sheet and
// place, "Sheet1!A1". A cell outside the sheet or a text that does not fit goes; a formula that
// is none goes, its computed value staying; a property out of range goes, the rest of its cell,
// column or page staying; a merge that overlaps an earlier one goes, and so does a chart or a
// list whose source cannot be plotted or chosen from. A sheet name that cannot be, or that an
// earlier sheet has, gives way to the one a new sheet gets.
Workbook FitForApplications(Workbook book, ReasonLog& log);

}  // namespace sheet
