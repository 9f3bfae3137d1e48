#pragma once

#include <QString>
#include <optional>
#include <string>

namespace desktop {

// Puts the file `from` in the place of `to` in one step, in the same folder: whatever had that
// name goes, a link itself and never what it leads to. The system's reason where it could not.
std::optional<std::string> ReplaceWith(const QString& to, const QString& from);

}  // namespace desktop
