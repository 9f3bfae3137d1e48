#pragma once

#include "sheet/workbook.h"

namespace schedule {

// How a table of months is read on screen and on paper: the rows down to its headings stay in
// view while the months scroll; printed, on A4 portrait, all its columns one page wide and as many
// pages tall as the months take, the rows down to the headings repeated at the top of every page,
// the table centred across it, the page's number and the count of pages in its footer, and
// nothing printed below the closing lines, which end in `lastRow`.
void SetViewAndPrint(sheet::Sheet& sheet, int headingRow, int lastRow);

}  // namespace schedule
