#pragma once

#include <QString>

// The title of every message box the program shows.
inline QString NoticeTitle() { return QStringLiteral("Varnelo提示"); }
