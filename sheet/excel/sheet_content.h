#pragma once

#include "sheet/excel/dispatch_call.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// Sends what of a sheet goes in blocks, through a SheetBuffer: first the alignments, the merges
// and the columns' widths and number formats, then the values and the formulas, then the cells'
// own number formats (a date with none of its own or its column's in Excel's short date form),
// fonts and fills.
void SendSheetContent(Conversation& conversation, IDispatch* sheet, const Sheet& content);

}  // namespace sheet::excel
