#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "sheet/reason_log.h"

// Where the folders of hand-overs are made: a folder in which no one but the user can add, rename
// or swap anything, so that what the program checks there is what it later acts on. On Linux the
// first that is sound of "loan-calculator-hand-overs" under $XDG_RUNTIME_DIR, under the user's
// cache folder ($XDG_CACHE_HOME or $HOME/.cache, then .cache in the home folder of the password
// database; made where missing), and "loan-calculator-hand-overs-UID" in the temporary folder, or
// where another took that name, "loan-calculator-hand-overs-UID-XXXXXX" of an unpredictable name
// there. The place must be the user's, reachable by no one else and not a link; every folder on
// the way to it, walked as its path gives it, the user's or root's and writable by no one else
// unless sticky as /tmp is, and every link on the way the user's or root's. On Windows the
// temporary folder, which is the user's own.
namespace desktop {

// The place, made where it is missing; none where none is sound. Each place refused, and why, goes
// to the log.
std::optional<std::filesystem::path> HandOverPlace(sheet::ReasonLog& log);

// The places in which earlier hand-overs may be, each in a sound folder; none is made. Whether a
// place is the user's own is for the sweep to check on what it opens. A folder on the way that is
// there but refused goes to the log.
std::vector<std::filesystem::path> HandOverPlacesInUse(sheet::ReasonLog& log);

}  // namespace desktop
