#pragma once

// What the stand-in for Excel holds and was asked to do, as its own process keeps it and as a
// test reads it back from there.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/cell_value.h"
#include "sheet/sheet_address.h"

struct FakeExcelCell {
  sheet::CellValue value;  // a number or a text; a date is its day number, as Excel keeps it
  // As Range.Formula was given it, kept apart from the values: the stand-in computes nothing.
  std::string formula;
  std::string format = "General";  // in the language-independent form
  friend bool operator==(const FakeExcelCell&, const FakeExcelCell&) = default;
};

// Which sheet, and which cells of it, an object stands for; the sheets are numbered in the order
// they were made, from 1, and a whole sheet has no address.
struct FakePlace {
  int sheet = 0;
  std::string address;
  friend bool operator==(const FakePlace&, const FakePlace&) = default;
};

struct FakeExcelChart {
  int sheet = 0;  // the sheet it stands on
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  // What ChartWizard was given.
  std::optional<FakePlace> source;
  long plotBy = 0;
  long categoryLabels = 0;
  long seriesLabels = 0;
  bool hasLegend = false;
  std::string title;
  std::string categoryTitle;
  std::string valueTitle;
  long chartType = 51;  // xlColumnClustered, as a new chart starts
  friend bool operator==(const FakeExcelChart&, const FakeExcelChart&) = default;
};

// A list that cells choose from, as Validation.Add was given it: the choices as Excel parted
// Formula1 by its list separator.
struct FakeExcelList {
  sheet::CellArea area;
  std::vector<std::string> choices;
  long alertStyle = 1;  // xlValidAlertStop, where none was given
  friend bool operator==(const FakeExcelList&, const FakeExcelList&) = default;
};

// The panes of a sheet as its window last showed it.
struct FakeExcelPanes {
  long splitRow = 0;
  long splitColumn = 0;
  bool frozen = false;
  friend bool operator==(const FakeExcelPanes&, const FakeExcelPanes&) = default;
};

struct FakeExcelSheet {
  std::string name;
  std::map<std::pair<int, int>, FakeExcelCell> cells;  // by (row, column)
  std::map<int, double> columnWidths;
  std::map<int, std::string> columnFormats;
  std::vector<sheet::CellArea> merges;
  // Every other property set on cells, by the cell and the member, each cell apart however the
  // range named it: "B2.WrapText" → "False", "A5.Font.Bold" → "True", "C7.Interior.Color" →
  // "255", and of a stretch of a cell's text "A1.Characters(1,60).Font.Size" → "20".
  std::map<std::string, std::string> settings;
  std::map<std::pair<int, int>, std::string> notes;
  std::vector<FakeExcelList> lists;
  // The page set-up as Excel committed it, by member: "PaperSize" → "9", "Zoom" → "False",
  // "PrintTitleRows" → "$1:$5".
  std::map<std::string, std::string> page;
  FakeExcelPanes panes;
  friend bool operator==(const FakeExcelSheet&, const FakeExcelSheet&) = default;
};

// The sheets of the workbook, which start as one "Sheet1" when it is made, and the charts on them.
struct FakeExcelWorkbook {
  std::vector<int> order;                // in the order of their tabs
  std::map<int, FakeExcelSheet> sheets;  // by number
  int active = 0;
  std::vector<FakeExcelChart> charts;
  friend bool operator==(const FakeExcelWorkbook&, const FakeExcelWorkbook&) = default;
};

struct FakeExcelRecord {
  FakeExcelWorkbook workbook;
  std::vector<bool> visibility;
  // What was set on the application, in order: "Visible=False", "DisplayAlerts=True",
  // "PrintCommunication=False".
  std::vector<std::string> application;
  std::vector<std::string> invoked;  // member names, in order
  long nameLookUps = 0;
  long applicationsCreated = 0;
  long liveObjects = 0;  // of those the program was given
  long refusedAsBusy = 0;
  long dialogs = 0;  // that came up
  long processId = 0;
  bool quit = false;
  // Whether Excel's process stayed once the program had let go of the last of its objects: shown
  // or under the user's control and not quit, held by a dialog, or by answers nobody took.
  bool leftOpen = false;

  // The sheet at that place of the tabs, from 0; none where there is no such sheet.
  const FakeExcelSheet* SheetAt(std::size_t tab) const;
};

// One line a fact, fields apart by tabs.
std::string Serialized(const FakeExcelRecord& record);
// None when the text is not one that Serialized wrote.
std::optional<FakeExcelRecord> Deserialized(const std::string& text);
