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

struct FakeExcelRecord {
  std::map<std::pair<int, int>, FakeExcelCell> cells;  // by (row, column)
  std::map<int, double> columnWidths;
  std::map<int, std::string> columnFormats;
  std::vector<sheet::CellArea> merges;
  // Every other property set, by the object's path and the member: a cell's "B2.WrapText" →
  // "False", a range's "A1:I1.MergeCells" → "True", "A1:K1.Characters(1,60).Font.Bold" → "True".
  std::map<std::string, std::string> settings;
  std::vector<bool> visibility;
  std::vector<std::string> invoked;  // member names, in order
  long nameLookUps = 0;
  long applicationsCreated = 0;
  long liveObjects = 0;  // of those the program was given
  long refusedAsBusy = 0;
  long processId = 0;
};

// One line a fact, fields apart by tabs.
std::string Serialized(const FakeExcelRecord& record);
// None when the text is not one that Serialized wrote.
std::optional<FakeExcelRecord> Deserialized(const std::string& text);
