#pragma once

#include <QString>

#include "sheet/reason_log.h"

namespace desktop {

// Writes the about text, lines ended by CR LF, as "使用说明.txt" in the folder, replacing whatever
// has that name whole: a link there is replaced, never followed. Only in a folder of the user's
// own (users_own_folder.h). False, with the reason in the log, when it was not written.
bool WriteUsageNotesFile(const QString& folder, const QString& aboutText, sheet::ReasonLog& log);

}  // namespace desktop
