#pragma once

#include <vector>

#include "sheet/excel/dispatch_call.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// The page set-up of every sheet that has one, `sheets` being Excel's sheets in the workbook's
// order. Where Excel has Application.PrintCommunication (from Excel 2010), it is off around them,
// so that Excel keeps them and commits them together when it is on again instead of asking the
// printer at each; an Excel 2007 without it takes them one by one. A call that Excel refuses (a
// paper that its printer lacks) is passed over, its reason in the log.
void SendPageSetups(Conversation& conversation, IDispatch* application,
                    const std::vector<IDispatch*>& sheets, const Workbook& book);

}  // namespace sheet::excel
