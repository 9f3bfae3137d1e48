#pragma once

#include <optional>

#include "sheet/xlsx/spreadsheet_desktop.h"

namespace desktop {

// The program the desktop opens .xlsx files with, the file to be added as the last argument;
// none where the desktop names none. Asking starts no spreadsheet application.
std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram();

}  // namespace desktop
