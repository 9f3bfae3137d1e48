#pragma once

#include <QString>

namespace window {

// The title of every message box the program shows.
inline QString NoticeTitle() { return QStringLiteral("Varnelo提示"); }

}  // namespace window
