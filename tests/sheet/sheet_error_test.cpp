// Each reason's words, as the log of either route gives them: a test that compares codes relies on
// the code, and a person reading the log on these words.
#include "sheet/sheet_error.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sheet {
namespace {

struct Wording {
  SheetError error;
  const char* text;
};

constexpr Wording kWordings[] = {
    {SheetError::kOutsideSheet, "outside the sheet"},
    {SheetError::kTextDoesNotFit,
     "the text is not UTF-8 or longer than the 32,767 bytes a cell holds"},
    {SheetError::kNotASheetName, "no sheet can be so named"},
    {SheetError::kSheetNameTaken, "another sheet has that name"},
    {SheetError::kColumnWidthOutOfRange, "outside 0 to 255 characters"},
    {SheetError::kOrientationOutOfRange, "outside -90 to 90 degrees"},
    {SheetError::kFontSizeOutOfRange, "outside 1 to 409 points"},
    {SheetError::kFontWithoutName, "a font needs a name"},
    {SheetError::kStretchOutsideText,
     "the stretch starts before the text or has a negative length"},
    {SheetError::kMergeOverlaps, "overlaps a merged range"},
    {SheetError::kNotAFormula, "a formula starts with = and is not longer than 8,192 characters"},
    {SheetError::kNoChoices, "a list needs choices, each a text that fits"},
    {SheetError::kPageSetupOutOfRange, "the page set-up names pages, rows or cells that cannot be"},
    {SheetError::kChartWithoutPlace, "a chart needs a size and a place on the sheet"},
    {SheetError::kChartSourceNoSheet, "the source is not a sheet of this workbook"},
    {SheetError::kChartSourceNotRectangle, "its areas do not form a rectangle"},
    {SheetError::kChartSourceNoValueRows, "it has no row below the series' names"},
    {SheetError::kChartSourceSplitRows, "the rows below the series' names are not one block"},
    {SheetError::kChartSourceNoValueColumn, "it has no column beside the categories"},
    {SheetError::kNoApplication, "no spreadsheet application is found on this desktop"},
    {SheetError::kNoWorkbook, "the application gave no new workbook with a worksheet to fill"},
    {SheetError::kCellsLeftOut, "the application did not take every cell, so it cannot work"},
    {SheetError::kCallLeftUnanswered,
     "the application left a call unanswered that it may still carry out, so it cannot work"},
    {SheetError::kNotShown, "the application did not show the workbook"},
    {SheetError::kNotQuit, "the application did not quit; it is let go of"},
    {SheetError::kNoFolder, "no folder for its file"},
    {SheetError::kFileNotWritten, "its file could not be written"},
    {SheetError::kNotOpened, "the spreadsheet application did not start"},
};

TEST(SheetErrorText, WordsEachReasonOnceAndApart) {
  std::set<std::string> seen;
  for (const auto& [error, text] : kWordings) {
    EXPECT_EQ(SheetErrorText(error), std::string(text)) << static_cast<int>(error);
    EXPECT_TRUE(seen.insert(text).second) << text;
  }
  // Every code has its row above: the last code is the table's last.
  EXPECT_EQ(static_cast<std::size_t>(SheetError::kNotOpened) + 1, std::size(kWordings));
}

}  // namespace
}  // namespace sheet
