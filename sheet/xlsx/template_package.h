#pragma once

#include <filesystem>

#include "sheet/reason_log.h"

namespace sheet::xlsx {

// Copies the .xlsx package `workbook` to `file` as a template package (.xltx): the same parts, but
// the workbook's content type is that of a template, which spreadsheet applications open as a
// new, untitled workbook. False, with the reason in the log, when `file` could not be written
// whole.
bool CopyAsTemplate(const std::filesystem::path& workbook, const std::filesystem::path& file,
                    ReasonLog& log);

}  // namespace sheet::xlsx
