#pragma once

#include <filesystem>

#include "workbook_data.h"

namespace sheet {

// Writes the workbook as an .xlsx file; false when the file could not be written whole.
bool WriteXlsx(const WorkbookData& book, const std::filesystem::path& file);

}  // namespace sheet
