#pragma once

#include <optional>
#include <string>

#include "calc/number_conventions.h"

namespace sheet {

// Turns a number format written in the user's language, as a Chinese spreadsheet shows it
// ("￥#,##0.00_);[红色](￥#,##0.00)", "G/通用格式"), into the form a workbook file stores
// ("￥#,##0.00_);[Red](￥#,##0.00)", "General"). The regional decimal point and group separator
// become "." and ",". Empty when a quotation or a bracket is left open.
std::optional<std::string> FileNumberFormat(const std::string& localFormat,
                                            const calc::NumberConventions& conventions);

}  // namespace sheet
