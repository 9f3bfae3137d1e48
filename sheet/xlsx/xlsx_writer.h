#pragma once

#include <filesystem>

#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace sheet::xlsx {

// Writes the workbook as an .xlsx file; false when the file could not be written, with
// libxlsxwriter's own words for each failure in the log. A cell or a list that libxlsxwriter
// refuses is left out so, the file going on without it. A formula goes with the result the
// program computed, so that a reader that never recalculates shows the same figure.
bool WriteXlsx(const Workbook& book, const std::filesystem::path& file, ReasonLog& log);

// Whether WriteXlsx writes the workbook in libxlsxwriter's constant memory mode, which writes each
// row out as soon as it is done.
bool FitsConstantMemory(const Workbook& book);

}  // namespace sheet::xlsx
