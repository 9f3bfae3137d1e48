#include "desktop/users_own_folder.h"

namespace desktop {

// The folder's permissions decide: only administrators write into the folder of an installation,
// whose uninstaller takes the notes away with the program; an unpacked ZIP is where its user put
// it.
std::optional<std::string> NotTheUsersOwn(const QString&) { return std::nullopt; }

}  // namespace desktop
