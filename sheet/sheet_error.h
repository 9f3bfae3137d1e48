#pragma once

// Why a part of a workbook was left out or a spreadsheet application gave up: one code for each
// reason, whichever application the workbook went to, and one wording of each for the log.
namespace sheet {

enum class SheetError {
  // What no application can hold.
  kOutsideSheet,
  kTextDoesNotFit,
  kNotASheetName,
  kSheetNameTaken,
  kColumnWidthOutOfRange,
  kOrientationOutOfRange,
  kFontSizeOutOfRange,
  kFontWithoutName,
  kStretchOutsideText,
  kMergeOverlaps,
  kNotAFormula,
  kNoChoices,
  kPageSetupOutOfRange,
  kChartWithoutPlace,
  kChartSourceNoSheet,
  kChartSourceNotRectangle,
  kChartSourceNoValueRows,
  kChartSourceSplitRows,
  kChartSourceNoValueColumn,
  // What an application did or did not do.
  kNoApplication,
  kNoWorkbook,
  kCellsLeftOut,
  kCallLeftUnanswered,
  kNotShown,
  kNotQuit,
  kNoFolder,
  kFileNotWritten,
  kNotOpened,
};

// The reason in words, for the log: "outside the sheet".
const char* SheetErrorText(SheetError error);

}  // namespace sheet
