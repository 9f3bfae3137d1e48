#pragma once

#include <vector>

#include "sheet/excel/dispatch_call.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// Freezes the panes of each sheet that has them, `sheets` being Excel's sheets in the workbook's
// order. Panes belong to a window, which shows its workbook's active sheet: each sheet is
// activated, and its panes set in the workbook's own window, Windows(1), which a hidden Excel has
// though it has no active window. A call that Excel refuses is passed over, its reason in the log.
void SendFrozenPanes(Conversation& conversation, IDispatch* workbook,
                     const std::vector<IDispatch*>& sheets, const Workbook& book);

}  // namespace sheet::excel
