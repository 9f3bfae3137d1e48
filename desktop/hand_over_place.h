#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "sheet/reason_log.h"

// Where the folders of hand-overs are made: a folder in which no one but the user can add, rename
// or swap anything, so that what the program checks there is what it later acts on. On Linux the
// first that is sound of "loan-calculator-hand-overs" under $XDG_RUNTIME_DIR, under the user's
// cache folder (made where missing), and "loan-calculator-hand-overs-UID" in the temporary folder:
// it must be the user's, reachable by no one else and not a link, and every folder above it the
// user's or root's, writable by no one else unless sticky as /tmp is. On Windows the temporary
// folder, which is the user's own.
namespace desktop {

// The place, made where it is missing; none, with the reason in the log, where none is sound.
std::optional<std::filesystem::path> HandOverPlace(sheet::ReasonLog& log);

// The places that are there and sound, in which earlier hand-overs may be; none is made.
std::vector<std::filesystem::path> HandOverPlacesInUse();

}  // namespace desktop
