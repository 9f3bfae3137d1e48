#pragma once

#include <QString>
#include <optional>
#include <string>

// Whether a folder is the user's own, where the program may leave a file of its own behind.
namespace desktop {

// Why the program should leave nothing in the folder: on Linux where it is not the user's, or
// where it is a system folder (under /usr, /opt, /etc, /var and the like), root's own included,
// whose files the package manager alone should own; none where it is the user's. On Windows none:
// the folder's permissions decide, and in a folder of an installation its uninstaller takes away
// what the program wrote.
std::optional<std::string> NotTheUsersOwn(const QString& folder);

}  // namespace desktop
