#pragma once

#include "sheet/excel/dispatch_call.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// A chart of the workbook on an Excel sheet, in a handful of calls whatever it plots:
// ChartObjects.Add(Left, Top, Width, Height).Chart, one ChartWizard for the data, the titles and
// the legend, and ChartType. The source is a range object of `sourceSheet`, whose address Excel
// reads the same in every language, and the chart keeps referring to those cells. A step that
// Excel refuses is passed over, its reason in the log.
void SendChart(Conversation& conversation, IDispatch* sheet, IDispatch* sourceSheet,
               const Chart& chart);

}  // namespace sheet::excel
