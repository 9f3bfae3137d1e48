#include "sheet/sheet_error.h"

namespace sheet {

const char* SheetErrorText(SheetError error) {
  switch (error) {
    case SheetError::kOutsideSheet:
      return "outside the sheet";
    case SheetError::kTextDoesNotFit:
      return "the text is not UTF-8 or longer than the 32,767 bytes a cell holds";
    case SheetError::kNotASheetName:
      return "no sheet can be so named";
    case SheetError::kSheetNameTaken:
      return "another sheet has that name";
    case SheetError::kColumnWidthOutOfRange:
      return "outside 0 to 255 characters";
    case SheetError::kOrientationOutOfRange:
      return "outside -90 to 90 degrees";
    case SheetError::kFontSizeOutOfRange:
      return "outside 1 to 409 points";
    case SheetError::kFontWithoutName:
      return "a font needs a name";
    case SheetError::kStretchOutsideText:
      return "the stretch starts before the text or has a negative length";
    case SheetError::kMergeOverlaps:
      return "overlaps a merged range";
    case SheetError::kNotAFormula:
      return "a formula starts with = and is not longer than 8,192 characters";
    case SheetError::kNoChoices:
      return "a list needs choices, each a text that fits";
    case SheetError::kPageSetupOutOfRange:
      return "the page set-up names pages, rows or cells that cannot be";
    case SheetError::kChartWithoutPlace:
      return "a chart needs a size and a place on the sheet";
    case SheetError::kChartSourceNoSheet:
      return "the source is not a sheet of this workbook";
    case SheetError::kChartSourceNotRectangle:
      return "its areas do not form a rectangle";
    case SheetError::kChartSourceNoValueRows:
      return "it has no row below the series' names";
    case SheetError::kChartSourceSplitRows:
      return "the rows below the series' names are not one block";
    case SheetError::kChartSourceNoValueColumn:
      return "it has no column beside the categories";
    case SheetError::kNoApplication:
      return "no spreadsheet application is found on this desktop";
    case SheetError::kNoWorkbook:
      return "the application gave no new workbook with a worksheet to fill";
    case SheetError::kCellsLeftOut:
      return "the application did not take every cell, so it cannot work";
    case SheetError::kCallLeftUnanswered:
      return "the application left a call unanswered that it may still carry out, so it cannot "
             "work";
    case SheetError::kNotShown:
      return "the application did not show the workbook";
    case SheetError::kNotQuit:
      return "the application did not quit; it is let go of";
    case SheetError::kNoFolder:
      return "no folder for its file";
    case SheetError::kFileNotWritten:
      return "its file could not be written";
    case SheetError::kNotOpened:
      return "the spreadsheet application did not start";
  }
  return "an unknown reason";
}

}  // namespace sheet
