#include "spreadsheet.h"

namespace sheet {

bool IsEXCELInstalled(XlAutomation& automation) { return automation.CanCreateApplication(); }

}  // namespace sheet
