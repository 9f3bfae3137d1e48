#pragma once

#include <filesystem>

#include "sheet/reason_log.h"
#include "sheet/xlsx/workbook_data.h"

namespace sheet::xlsx {

// Writes the workbook as an .xlsx file; false when the file could not be written whole, with
// libxlsxwriter's own words for each failure in the log.
bool WriteXlsx(const WorkbookData& book, const std::filesystem::path& file, ReasonLog& log);

// Whether WriteXlsx writes the workbook in libxlsxwriter's constant memory mode, which writes each
// row out as soon as it is done.
bool FitsConstantMemory(const WorkbookData& book);

}  // namespace sheet::xlsx
