#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sheet/cell_value.h"

// One cell of a workbook as the program means it to be, whichever application shows it.
namespace sheet {

// A font; what is not given stays the application's default.
struct Font {
  std::optional<std::string> name;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<double> size;  // in points
  auto operator<=>(const Font&) const = default;
};

// A font given to the characters [start, start + length) of a cell's text, counted from 1.
struct FontRun {
  int start = 1;
  int length = 0;
  Font font;
  friend bool operator==(const FontRun&, const FontRun&) = default;
};

struct Alignment {
  std::optional<bool> wrapText;
  std::optional<int> orientation;  // degrees, -90 to 90
  std::optional<bool> addIndent;
  std::optional<bool> shrinkToFit;
  auto operator<=>(const Alignment&) const = default;
};

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

// The short date built into every application, by its language-independent name, which each
// shows in the reader's own short date form: a cell given it shows a date however its value came,
// as a formula's does once it is recalculated.
inline constexpr const char* kShortDateFormat = "m/d/yyyy";

struct Cell {
  // For a formula, the result as the program computed it, which readers that never recalculate
  // show.
  CellValue value;
  // In the English form that Excel's Range.Formula and the file both take: "=C7*$B$2/100". Empty
  // for a plain value.
  std::string formula;
  // In the language-independent form a file and Excel's NumberFormat keep: "#,##0.00", or
  // kShortDateFormat. Empty for the column's format, else General, which shows a date in the
  // short date form.
  std::string numberFormat;
  Font font;                      // of the whole cell
  std::vector<FontRun> fontRuns;  // of stretches of its text, over the cell's font
  std::optional<Colour> fill;     // a solid background
  std::string note;               // a comment that shows where the pointer rests on the cell
  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace sheet
