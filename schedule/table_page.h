#pragma once

#include "sheet/workbook.h"

namespace schedule {

// How a sheet of months prints: on A4 portrait, all its printed columns one page wide and as many
// pages tall as the months take, `titleRows` repeated at the top of every page, centred across
// it, the page's number and the count of pages in its footer, and nothing beyond `printArea`.
sheet::PageSetup PagesOfMonths(sheet::RowSpan titleRows, sheet::CellArea printArea);

// How a table of months is read on screen and on paper: the rows down to its headings stay in
// view while the months scroll; printed as PagesOfMonths, the rows down to the headings on every
// page and nothing below the closing lines, which end in `lastRow`.
void SetViewAndPrint(sheet::Sheet& sheet, int headingRow, int lastRow);

}  // namespace schedule
