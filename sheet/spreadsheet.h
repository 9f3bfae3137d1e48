#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sheet/cell_value.h"

// The spreadsheet application as the program drives it, shaped like its automation object model:
// application, workbooks, worksheet, range, columns, characters, font, chart. Any operation can
// fail on its own: a setter answers false, a getter gives no object or no value, and nothing
// throws. Each object is released when its owner lets go of it.
namespace sheet {

class XlFont {
 public:
  virtual ~XlFont() = default;
  virtual bool SetName(const std::string& name) = 0;
  // "常规", "加粗", "倾斜", "加粗 倾斜", or their English names.
  virtual bool SetFontStyle(const std::string& style) = 0;
  virtual bool SetSize(std::int16_t points) = 0;
};

class XlCharacters {
 public:
  virtual ~XlCharacters() = default;
  virtual std::unique_ptr<XlFont> Font() = 0;
};

class XlRange {
 public:
  virtual ~XlRange() = default;
  virtual bool SetWrapText(bool on) = 0;
  virtual bool SetOrientation(std::int16_t degrees) = 0;
  virtual bool SetAddIndent(bool on) = 0;
  virtual bool SetShrinkToFit(bool on) = 0;
  // On joins the range into one cell that shows its top-left cell's value.
  virtual bool SetMergeCells(bool on) = 0;
  // The stretch of each cell's text from the 1-based character `start`.
  virtual std::unique_ptr<XlCharacters> Characters(int start, int length) = 0;
};

class XlColumns {
 public:
  virtual ~XlColumns() = default;
  // In characters of the standard font.
  virtual bool SetColumnWidth(std::int16_t characters) = 0;
  // A number format in the user's language, such as "￥#,##0.00_);[红色](￥#,##0.00)".
  virtual bool SetNumberFormatLocal(const std::string& format) = 0;
};

// Chart types by the object model's numbers, which are the same in every language.
enum class XlChartType : std::int32_t {
  kColumnClustered = 51,  // what a new chart starts as
  kAreaStacked = 76,
};

// The texts a chart shows around its plot.
struct ChartTexts {
  std::string title;
  std::string categoryTitle;
  std::string valueTitle;
};

// Where a chart stands on its sheet, in points from the sheet's top-left corner.
struct ChartPlace {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

class XlWorksheet;

class XlChart {
 public:
  virtual ~XlChart() = default;
  // ChartWizard: plots the cells at `address` (areas joined by commas, such as
  // "A5,D5,A7:A18,D7:D18") of `sheet`, a worksheet of the same workbook. Together the areas must
  // form a rectangle once the rows and columns between them are left out; its first row names the
  // series, its first column holds the categories and each further column is a series. Also sets
  // the title and the axis titles, and shows a legend. The chart keeps referring to those cells.
  virtual bool ChartWizard(XlWorksheet& sheet, const std::string& address,
                           const ChartTexts& texts) = 0;
  virtual bool SetChartType(XlChartType type) = 0;
};

class XlWorksheet {
 public:
  virtual ~XlWorksheet() = default;
  virtual std::unique_ptr<XlRange> Range(const std::string& address) = 0;
  virtual std::unique_ptr<XlColumns> Columns(const std::string& address) = 0;
  // Stores a value in the 1-based cell; a text is taken as a person typing it would be.
  virtual bool SetCells(int row, int column, const CellValue& value) = 0;
  // The stored value; an empty cell gives an empty value.
  virtual std::optional<CellValue> Cells(int row, int column) = 0;
  // The name on the sheet's tab: 1 to 31 characters, none of : \ / ? * [ ], no apostrophe first or
  // last, and no other sheet of the workbook called the same.
  virtual bool SetName(const std::string& name) = 0;
  // Makes it the sheet in front when the workbook is shown.
  virtual bool Activate() = 0;
  // ChartObjects.Add(...).Chart: a new, empty chart embedded in the sheet.
  virtual std::unique_ptr<XlChart> AddChart(const ChartPlace& place) = 0;
};

class XlWorkbook {
 public:
  virtual ~XlWorkbook() = default;
  virtual std::unique_ptr<XlWorksheet> Worksheets(std::int16_t index) = 0;
  // Worksheets.Add(After:=after): a new, empty worksheet right behind `after`, a sheet of this
  // workbook; the new sheet becomes the active one.
  virtual std::unique_ptr<XlWorksheet> AddWorksheet(XlWorksheet& after) = 0;
};

class XlWorkbooks {
 public:
  virtual ~XlWorkbooks() = default;
  virtual std::unique_ptr<XlWorkbook> Add() = 0;
};

class XlApplication {
 public:
  virtual ~XlApplication() = default;
  // True shows the application with its workbooks; they stay open for the user afterwards.
  virtual bool SetVisible(bool visible) = 0;
  virtual std::unique_ptr<XlWorkbooks> Workbooks() = 0;
  // Whether the application took every cell written into its workbooks, once what waits to be
  // sent has gone: false where it left one out, as an application that starts but cannot work
  // does with the first cells of a new workbook; the sheet would have a hole.
  virtual bool Works() = 0;
  // Ends the application, its workbooks unsaved and unshown, where it still answers.
  virtual bool Quit() = 0;
};

// Creates application objects: a new instance, not yet visible, or none where no spreadsheet
// application is to be had.
class XlAutomation {
 public:
  virtual ~XlAutomation() = default;
  // Whether an application is there to be created, asked without starting anything.
  virtual bool CanCreateApplication() = 0;
  virtual std::unique_ptr<XlApplication> CreateApplication() = 0;
  // In place of the application created last, which could not work: one of the next kind, where
  // there are several to choose from.
  virtual std::unique_ptr<XlApplication> CreateNextApplication() { return nullptr; }
};

// Whether a spreadsheet application can be created; asking starts none.
bool SpreadsheetIsInstalled(XlAutomation& automation);

}  // namespace sheet
