#include "spreadsheet.h"

namespace sheet {

bool IsEXCELInstalled(XlAutomation& automation) {
  return automation.CreateApplication() != nullptr;
}

}  // namespace sheet
