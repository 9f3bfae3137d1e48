#pragma once

#include <filesystem>
#include <optional>

#include "sheet/reason_log.h"
#include "sheet/xlsx/spreadsheet_desktop.h"

namespace desktop {

// How the desktop opens a spreadsheet file that the user double-clicks: a template where it has
// an application for templates, which opens them as new, untitled workbooks; else a workbook,
// where it has an application for .xlsx files; none where it has neither. A program without a
// command is opened with OpenAsDoubleClicked. Asking starts no spreadsheet application.
std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram();

// Opens the file as the desktop opens one the user double-clicks, without waiting for the
// application; false, with the reason in the log, where it cannot.
bool OpenAsDoubleClicked(const std::filesystem::path& file, sheet::ReasonLog& log);

}  // namespace desktop
