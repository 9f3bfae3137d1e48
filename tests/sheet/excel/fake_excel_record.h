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

// The sheets of the workbook, which start as one "Sheet1" when it is made, and the charts on them.
struct FakeExcelSheets {
  std::vector<int> order;  // in the order of their tabs
  std::map<int, std::string> names;
  int active = 0;
  std::vector<FakeExcelChart> charts;
  friend bool operator==(const FakeExcelSheets&, const FakeExcelSheets&) = default;
};

// The cells, columns, merges and range settings are those of the first sheet, the only one that
// the stand-in keeps cells for.
struct FakeExcelRecord {
  std::map<std::pair<int, int>, FakeExcelCell> cells;  // by (row, column)
  std::map<int, double> columnWidths;
  std::map<int, std::string> columnFormats;
  std::vector<sheet::CellArea> merges;
  // Every other property set, by the object's path and the member: a cell's "B2.WrapText" →
  // "False", a range's "A1:I1.MergeCells" → "True", "A1:K1.Characters(1,60).Font.Bold" → "True".
  std::map<std::string, std::string> settings;
  std::vector<bool> visibility;
  // What was set on the application, in order: "Visible=False", "DisplayAlerts=True".
  std::vector<std::string> application;
  FakeExcelSheets sheets;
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
};

// One line a fact, fields apart by tabs.
std::string Serialized(const FakeExcelRecord& record);
// None when the text is not one that Serialized wrote.
std::optional<FakeExcelRecord> Deserialized(const std::string& text);
