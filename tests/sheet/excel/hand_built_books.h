#pragma once

#include "sheet/workbook.h"

// Workbooks made by hand for the tests of Excel's route, each holding a few of what a book can
// hold, in one sheet unless said otherwise.
namespace sheet::excel {

Workbook ValuesOfEveryKind();   // numbers, texts, dates and an empty cell, in blocks and alone
Workbook Formulas();            // alone and in blocks, beside the values they read
Workbook NumberFormats();       // of cells and columns, and dates with neither
Workbook MergesAndAlignment();  // merged areas, and alignments of which a later one wins
Workbook ColumnWidths();
Workbook Fonts();     // of whole cells
Workbook FontRuns();  // of stretches of a cell's text
Workbook Fills();
Workbook Notes();
Workbook Lists();
Workbook PageSetUp();
Workbook FrozenPanesOnly();
// Two named sheets: a table of `months` rows on the first, and on the second, in front, a chart
// of the table's interest and principal, frozen panes and a page set-up on both.
Workbook TableAndChart(int months);

}  // namespace sheet::excel
