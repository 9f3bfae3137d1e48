#pragma once

#include <xlsxwriter.h>

#include <string>

#include "sheet/reason_log.h"
#include "sheet/xlsx/workbook_data.h"

namespace sheet::xlsx {

// Puts the sheet's charts into its worksheet of the workbook being written. A chart that cannot be
// written is left out with its reason in the log; the workbook goes on without it.
void WriteCharts(lxw_workbook* workbook, lxw_worksheet* worksheet, const SheetData& sheet,
                 ReasonLog& log);

}  // namespace sheet::xlsx
