#pragma once

#include <filesystem>
#include <optional>

#include "sheet/reason_log.h"
#include "sheet/xlsx/spreadsheet_desktop.h"

namespace desktop {

// How the desktop opens a workbook that the user double-clicks, where it has an application for
// .xlsx files: a program without a command, opened with OpenAsDoubleClicked, or on Windows
// LibreOffice's own program with -n; none where it has no such application. Asking starts no
// spreadsheet application.
std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram();

// Opens the file as the desktop opens one the user double-clicks, without waiting for the
// application; false, with the reason in the log, where it cannot.
bool OpenAsDoubleClicked(const std::filesystem::path& file, sheet::ReasonLog& log);

}  // namespace desktop
