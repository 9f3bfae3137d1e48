#pragma once

#include <QString>

// Writes the about text, lines ended by CR LF, as "使用说明.txt" in the folder, replacing any
// file of that name whole. False when it could not be written.
bool WriteUsageNotesFile(const QString& folder, const QString& aboutText);
