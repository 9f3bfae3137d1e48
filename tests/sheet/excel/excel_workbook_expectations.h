#pragma once

#include <string>

#include "fake_excel_record.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// The number format that Excel shows a cell of the book in: its own, else its column's, else, for
// a date, the short date form that Excel gives a date set in an array, else General.
std::string ExcelFormatOf(const Sheet& sheet, int row, int column);

// Expects Excel's sheet to hold the book's: its name, every cell's value (a formula's text, Excel
// computing its value) and number format, the columns' widths and formats, the merges, each
// cell's alignment, font, fonts of stretches and fill, the notes, the lists, the page set-up and
// the frozen panes. `label` names the sheet in what differs.
void ExpectSameSheet(const FakeExcelSheet& got, const Sheet& expected, const std::string& name,
                     const std::string& label);

// Expects Excel's workbook to have the book's sheets, each as ExpectSameSheet has it, in the order
// of their tabs, the same one in front, and on each the same charts: place, type, texts, legend
// and the areas they plot, of the same sheet.
void ExpectSameSheets(const FakeExcelRecord& got, const Workbook& expected);

}  // namespace sheet::excel
