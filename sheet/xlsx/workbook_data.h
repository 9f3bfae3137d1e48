#pragma once

#include <compare>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/cell_value.h"
#include "sheet/sheet_address.h"
#include "sheet/xlsx/chart_data.h"

// The in-process workbook: what the program puts into a sheet, as a file will hold it.
namespace sheet::xlsx {

struct FontSpec {
  std::optional<std::string> name;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<double> size;
  auto operator<=>(const FontSpec&) const = default;
};

// A font given to the characters [start, start + length) of a cell's text, 1-based.
struct FontRun {
  int start = 1;
  int length = 0;
  FontSpec font;
};

struct Alignment {
  std::optional<bool> wrapText;
  std::optional<int> orientation;
  std::optional<bool> addIndent;
  std::optional<bool> shrinkToFit;
  auto operator<=>(const Alignment&) const = default;
};

struct CellData {
  CellValue value;
  std::string numberFormat;  // in the file's language; empty for the default
  std::vector<FontRun> fontRuns;
};

struct ColumnData {
  std::optional<double> width;
  std::string numberFormat;
};

struct SheetData {
  std::string name;
  std::map<std::pair<int, int>, CellData> cells;  // by (row, column)
  std::vector<CellArea> merges;
  std::vector<std::pair<CellArea, Alignment>> alignments;  // later entries win
  std::map<int, ColumnData> columns;
  std::vector<ChartData> charts;
  bool active = false;  // in front when the workbook is opened; the first sheet where none is

  // The cell, made with its column's number format when it is new.
  CellData& Cell(int row, int column);
  const CellData* FindCell(int row, int column) const;
  Alignment AlignmentAt(int row, int column) const;
};

struct WorkbookData {
  // In the order of their tabs; a list, so that a sheet stays where it is in memory while others
  // are added before it.
  std::list<SheetData> sheets;

  // The sheet of that name, whatever the case of its letters; none where there is no such sheet.
  const SheetData* FindSheet(const std::string& name) const;
  // Renames the sheet, and every chart reference to it with it.
  void RenameSheet(SheetData& sheet, const std::string& name);
  // The first name of the form "Sheet2" that no sheet has.
  std::string FreeSheetName() const;
};

}  // namespace sheet::xlsx
