#pragma once

#include <optional>

#include "sheet/excel/dispatch_call.h"
#include "sheet/sheet_error.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// Fills `workbook`, a new workbook of Excel with one worksheet, with `book`: its first worksheet
// for the first sheet and one added behind the one before for each further sheet, each named
// where the book names it (else Excel's own name stays, "Sheet2" or "Tabelle2"), each sheet's
// cells and what goes with them, then the page set-ups and frozen panes, then the charts once
// every cell is there, and last the book's active sheet in front. Answers why the workbook cannot
// be shown: Excel gave no sheet (kNoWorkbook), did not take every cell (kCellsLeftOut) or left a
// call unanswered that it may still carry out (kCallLeftUnanswered); none where it is whole. A
// part that Excel refuses otherwise is passed over, its reason in the log.
std::optional<SheetError> FillWorkbook(Conversation& conversation, IDispatch* application,
                                       IDispatch* workbook, const Workbook& book);

}  // namespace sheet::excel
