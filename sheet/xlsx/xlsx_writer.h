#pragma once

#include <filesystem>

#include "sheet/reason_log.h"
#include "sheet/xlsx/workbook_data.h"

namespace sheet::xlsx {

// Writes the workbook as an .xlsx file, or as a template where the name ends in .xltx; false when
// the file could not be written whole, with libxlsxwriter's own words for each failure in the log.
bool WriteXlsx(const WorkbookData& book, const std::filesystem::path& file, ReasonLog& log);

}  // namespace sheet::xlsx
