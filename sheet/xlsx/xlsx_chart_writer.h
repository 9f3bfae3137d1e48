#pragma once

#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace sheet::xlsx {

// Puts the sheet's charts into its worksheet of the workbook being written; `names` are the
// sheets' names on their tabs, by which the charts refer to their cells. A chart that cannot be
// written is left out with its reason in the log; the workbook goes on without it.
void WriteCharts(lxw_workbook* workbook, lxw_worksheet* worksheet, const Sheet& sheet,
                 const std::string& name, const std::vector<std::string>& names, ReasonLog& log);

}  // namespace sheet::xlsx
