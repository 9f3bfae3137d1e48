#pragma once

#include "sheet/excel/dispatch_call.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// What goes to Excel a cell at a time, once the sheet's cells are there: the fonts of stretches of
// a cell's text (Characters(Start, Length).Font) and the notes (AddComment). A call that Excel
// refuses is passed over, its reason in the log.
void SendFontRuns(Conversation& conversation, IDispatch* sheet, const Sheet& content);
void SendNotes(Conversation& conversation, IDispatch* sheet, const Sheet& content);

}  // namespace sheet::excel
