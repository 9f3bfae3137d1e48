#pragma once

#include <QString>

#include "sheet/reason_log.h"

namespace desktop {

// Hands the address to the user's browser and returns at once; where no browser takes it, the
// reason goes to the log.
void OpenWebPage(const QString& address, sheet::ReasonLog& log);

}  // namespace desktop
