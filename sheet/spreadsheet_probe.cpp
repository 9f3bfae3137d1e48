#include "sheet/spreadsheet.h"

namespace sheet {

bool SpreadsheetIsInstalled(XlAutomation& automation) { return automation.CanCreateApplication(); }

}  // namespace sheet
