#pragma once

#include <optional>
#include <string>

namespace sheet {

// Turns a number format written in the Chinese format language ("￥#,##0.00_);[红色](￥#,##0.00)",
// "G/通用格式") into the one form that a workbook file and Excel's NumberFormat store in every
// language ("￥#,##0.00_);[Red](￥#,##0.00)", "General"). Chinese writes decimals with "." and
// groups with ",", as that form does, so the separators stay as they are whatever the user's
// regional settings: read with those, "#,##0.00" would turn into "#.##0,00" on a German desktop.
// Empty when a quotation or a bracket is left open.
std::optional<std::string> FileNumberFormat(const std::string& localFormat);

}  // namespace sheet
