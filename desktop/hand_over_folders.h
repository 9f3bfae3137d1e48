#pragma once

#include <QDateTime>
#include <filesystem>
#include <optional>

#include "sheet/reason_log.h"

// The private folders in which workbooks are handed over to spreadsheet applications, each in the
// place of the user's own that desktop/hand_over_place.h describes.
namespace desktop {

// A new folder that only the user can reach, under an unpredictable name of ours.
std::optional<std::filesystem::path> MakeHandOverFolder(sheet::ReasonLog& log);

// Makes the handed-over file and its folder read-only: an application that opens the file itself
// cannot save into the hand-over's folder, and asks the user where to save instead. False, with the
// reason in the log, where they could not be sealed.
bool SealHandOverFolder(const std::filesystem::path& file, sheet::ReasonLog& log);

// Removes the folders of earlier hand-overs that were sealed before `sealedBefore`, long enough
// ago that their applications have read them. Only folders of ours, still sealed and holding
// nothing but files handed over, are removed; a link is never followed, and a folder that cannot
// go stays whole and sealed, for a later start. Answers how many went.
int RemoveHandOverFoldersSealedBefore(const QDateTime& sealedBefore, sheet::ReasonLog& log);

}  // namespace desktop
