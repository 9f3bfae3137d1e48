#pragma once

#include <string>

#include "calc/number_conventions.h"
#include "sheet/cell_value.h"

namespace sheet {

// What a spreadsheet stores when a text is put into a cell, as when a person types it: a text
// that reads as a number becomes that number, and so does a currency amount (￥8,533.73), which
// also asks for a currency format. Anything else stays text.
struct TypedValue {
  CellValue value;
  bool isCurrency = false;
};

// The format a spreadsheet gives a cell of the default format when a yuan amount is typed into it.
inline constexpr const char* kTypedCurrencyFormat = "[$￥-804]#,##0.00;-[$￥-804]#,##0.00";

TypedValue ReadTyped(const std::string& text, const calc::NumberConventions& conventions);

}  // namespace sheet
