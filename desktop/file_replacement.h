#pragma once

#include <QFile>
#include <QString>
#include <optional>
#include <string>

namespace desktop {

// Puts the file written, still open, in the place of `to` in one step, in the same folder, and
// closes it. It is on disk first, so that a crash leaves the old file or the new one, never an
// empty one; on Linux it takes the read and write bits of the regular file of the user's it
// replaces, so that the users who could read that file still can whatever the umask. Whatever had
// the name goes, a link itself and never what it leads to. The system's reason where it could not.
std::optional<std::string> ReplaceWith(const QString& to, QFile& written);

}  // namespace desktop
