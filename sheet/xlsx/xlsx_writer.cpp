#include "sheet/xlsx/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "sheet/sheet_address.h"
#include "sheet/utf8.h"
#include "sheet/xlsx/c_numeric_locale.h"
#include "sheet/xlsx/xlsx_chart_writer.h"
#include "sheet/xlsx/xlsx_formats.h"

namespace sheet::xlsx {

namespace {

constexpr double kDefaultFontSize = 11;
constexpr double kDefaultRowHeight = 15;
// A row's height in points for every point of its largest font, and the step heights come in.
constexpr double kRowHeightPerPoint = 1.36;
constexpr double kRowHeightStep = 0.75;

// The formats of one workbook, each made once.
class Formats {
 public:
  explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* For(const FormatKey& key) {
    if (key == FormatKey{}) return nullptr;
    const auto [at, made] = formats_.try_emplace(key, nullptr);
    if (made) at->second = MakeFormat(workbook_, key);
    return at->second;
  }

 private:
  lxw_workbook* workbook_;
  std::map<FormatKey, lxw_format*> formats_;
};

std::string CellName(int row, int column) { return AddressOf({row, column, row, column}); }

lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
lxw_col_t Column(int column) { return static_cast<lxw_col_t>(column - 1); }

// The font of each character of a text, as the runs given to it leave the cell's font.
std::vector<Font> CharacterFonts(std::size_t length, const Font& base,
                                 const std::vector<FontRun>& runs) {
  std::vector<Font> fonts(length, base);
  for (const auto& run : runs) {
    const auto first = static_cast<std::size_t>(run.start - 1);
    const auto end = std::min(length, first + static_cast<std::size_t>(run.length));
    for (std::size_t i = first; i < end; ++i) {
      auto& font = fonts[i];
      if (run.font.name) font.name = run.font.name;
      if (run.font.bold) font.bold = run.font.bold;
      if (run.font.italic) font.italic = run.font.italic;
      if (run.font.size) font.size = run.font.size;
    }
  }
  return fonts;
}

class SheetWriter {
 public:
  SheetWriter(lxw_worksheet* worksheet, Formats& formats, const Sheet& sheet,
              const std::string& name, ReasonLog& log)
      : worksheet_(worksheet), formats_(formats), sheet_(sheet), name_(name), log_(log) {}

  // Row after row, each with its height, the merges that start in it and its cells: in constant
  // memory, a row is written out for good as soon as the next one starts.
  bool Write() {
    bool ok = WriteColumns();
    const std::map<int, double> heights = RowHeights();
    std::vector<CellArea> merges = sheet_.merges;
    std::stable_sort(merges.begin(), merges.end(),
                     [](const CellArea& a, const CellArea& b) { return a.firstRow < b.firstRow; });
    auto height = heights.begin();
    auto merge = merges.begin();
    // What belongs to the rows up to `row` and is not yet written, in the order of the rows.
    const auto upTo = [&](int row) {
      while (height != heights.end() || merge != merges.end()) {
        constexpr int kNone = std::numeric_limits<int>::max();
        const int heightRow = height == heights.end() ? kNone : height->first;
        const int mergeRow = merge == merges.end() ? kNone : merge->firstRow;
        if (std::min(heightRow, mergeRow) > row) return;
        if (heightRow <= mergeRow) {
          ok = WriteHeight(height->first, height->second) && ok;
          ++height;
        } else {
          ok = WriteMerge(*merge++) && ok;
        }
      }
    };
    // A cell or a list that libxlsxwriter refuses is left out with its reason, the file going on
    // without it: a schedule with a hole in its title is of more use than none.
    for (const auto& [place, cell] : sheet_.cells) {
      upTo(place.first);
      WriteCell(place.first, place.second, cell);
    }
    upTo(std::numeric_limits<int>::max());
    WriteValidations();
    return ok;
  }

  // What sets the page and the view apart from the application's defaults.
  bool WritePage() {
    const PageSetup& page = sheet_.page;
    if (page.paper != PaperSize::kDefault) {
      worksheet_set_paper(worksheet_, static_cast<std::uint8_t>(page.paper));
    }
    if (page.orientation == PageOrientation::kPortrait) worksheet_set_portrait(worksheet_);
    if (page.orientation == PageOrientation::kLandscape) worksheet_set_landscape(worksheet_);
    if (page.fit) {
      worksheet_fit_to_pages(worksheet_, static_cast<std::uint16_t>(page.fit->wide),
                             static_cast<std::uint16_t>(page.fit->tall));
    }
    if (page.centreHorizontally) worksheet_center_horizontally(worksheet_);
    bool ok = true;
    if (page.titleRows) {
      ok = Check(
          worksheet_repeat_rows(worksheet_, Row(page.titleRows->first), Row(page.titleRows->last)),
          "the rows repeated on every page");
    }
    if (!page.centreFooter.empty()) {
      ok = Check(worksheet_set_footer(worksheet_, ("&C" + page.centreFooter).c_str()),
                 "the footer") &&
           ok;
    }
    if (const auto& area = page.printArea) {
      ok = Check(worksheet_print_area(worksheet_, Row(area->firstRow), Column(area->firstColumn),
                                      Row(area->lastRow), Column(area->lastColumn)),
                 "the print area") &&
           ok;
    }
    if (sheet_.frozen.rows > 0 || sheet_.frozen.columns > 0) {
      worksheet_freeze_panes(worksheet_, static_cast<lxw_row_t>(sheet_.frozen.rows),
                             static_cast<lxw_col_t>(sheet_.frozen.columns));
    }
    return ok;
  }

 private:
  // Notes libxlsxwriter's own words for a failure.
  bool Check(lxw_error error, const std::string& what) {
    if (error == LXW_NO_ERROR) return true;
    log_.Note("Writing " + what + " of sheet " + name_ + ": " + lxw_strerror(error));
    return false;
  }

  // The height of each row with a font larger than the default, from the largest font in it.
  std::map<int, double> RowHeights() const {
    std::map<int, double> largest;
    for (const auto& [place, cell] : sheet_.cells) {
      const auto* text = std::get_if<std::string>(&cell.value);
      const double cellSize = cell.font.size.value_or(kDefaultFontSize);
      if (cellSize > kDefaultFontSize)
        largest[place.first] = std::max(largest[place.first], cellSize);
      if (!text || cell.fontRuns.empty()) continue;
      for (const auto& font :
           CharacterFonts(SplitCodePoints(*text).size(), cell.font, cell.fontRuns)) {
        const double size = font.size.value_or(kDefaultFontSize);
        if (size > kDefaultFontSize) largest[place.first] = std::max(largest[place.first], size);
      }
    }
    std::map<int, double> heights;
    for (const auto& [row, size] : largest) {
      const double height = std::ceil(size * kRowHeightPerPoint / kRowHeightStep) * kRowHeightStep;
      heights[row] = std::max(height, kDefaultRowHeight);
    }
    return heights;
  }

  bool WriteHeight(int row, double height) {
    return Check(worksheet_set_row(worksheet_, Row(row), height, nullptr),
                 "the height of row " + std::to_string(row));
  }

  bool WriteColumns() {
    bool ok = true;
    for (const auto& [column, data] : sheet_.columns) {
      FormatKey key;
      key.numberFormat = data.numberFormat;
      const auto index = static_cast<lxw_col_t>(column - 1);
      ok = Check(worksheet_set_column(worksheet_, index, index,
                                      data.width.value_or(LXW_DEF_COL_WIDTH), formats_.For(key)),
                 "column " + ColumnsAddress(column, column)) &&
           ok;
    }
    return ok;
  }

  FormatKey KeyFor(int row, int column, const Cell& cell, const Font& font) const {
    FormatKey key;
    key.numberFormat = sheet_.NumberFormatAt(row, column);
    key.shortDate = key.numberFormat.empty() && std::holds_alternative<Date>(cell.value);
    key.alignment = sheet_.AlignmentAt(row, column);
    key.font = font;
    key.fill = cell.fill;
    return key;
  }

  const Cell& CellOrBlank(int row, int column) const {
    static const Cell blank;
    const Cell* cell = sheet_.Find(row, column);
    return cell ? *cell : blank;
  }

  bool WriteMerge(const CellArea& area) {
    const Cell& topLeft = CellOrBlank(area.firstRow, area.firstColumn);
    lxw_format* format =
        formats_.For(KeyFor(area.firstRow, area.firstColumn, topLeft, topLeft.font));
    return Check(worksheet_merge_range(worksheet_, static_cast<lxw_row_t>(area.firstRow - 1),
                                       static_cast<lxw_col_t>(area.firstColumn - 1),
                                       static_cast<lxw_row_t>(area.lastRow - 1),
                                       static_cast<lxw_col_t>(area.lastColumn - 1), "", format),
                 "the merged range " + AddressOf(area));
  }

  // The cell's name is worded only where it is refused: every cell of a press goes through here.
  void WriteCell(int row, int column, const Cell& cell) {
    if (const lxw_error error = WriteValue(row, column, cell); error != LXW_NO_ERROR) {
      Check(error, "cell " + CellName(row, column));
    }
    if (cell.note.empty()) return;
    if (const lxw_error error =
            worksheet_write_comment(worksheet_, Row(row), Column(column), cell.note.c_str());
        error != LXW_NO_ERROR) {
      Check(error, "the note of cell " + CellName(row, column));
    }
  }

  lxw_error WriteValue(int row, int column, const Cell& cell) {
    const auto* text = std::get_if<std::string>(&cell.value);
    if (text && cell.formula.empty()) return WriteText(row, column, cell, *text);
    const auto r = Row(row);
    const auto c = Column(column);
    lxw_format* format = formats_.For(KeyFor(row, column, cell, cell.font));
    if (!cell.formula.empty()) return WriteFormula(r, c, cell, format);
    if (const auto* number = std::get_if<double>(&cell.value)) {
      return worksheet_write_number(worksheet_, r, c, *number, format);
    }
    if (const auto* date = std::get_if<Date>(&cell.value)) {
      lxw_datetime when{date->year, date->month, date->day, 0, 0, 0};
      return worksheet_write_datetime(worksheet_, r, c, &when, format);
    }
    return worksheet_write_blank(worksheet_, r, c, format);
  }

  // With the result the program computed, which readers that never recalculate show.
  lxw_error WriteFormula(lxw_row_t r, lxw_col_t c, const Cell& cell, lxw_format* format) {
    const char* formula = cell.formula.c_str();
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
      return worksheet_write_formula_str(worksheet_, r, c, formula, format, text->c_str());
    }
    const auto number = NumericValue(cell.value);
    return worksheet_write_formula_num(worksheet_, r, c, formula, format, number.value_or(0));
  }

  void WriteValidations() {
    for (const auto& list : sheet_.validations) {
      std::vector<char*> choices;
      for (const auto& choice : list.choices) choices.push_back(const_cast<char*>(choice.c_str()));
      choices.push_back(nullptr);
      lxw_data_validation validation{};
      validation.validate = LXW_VALIDATION_TYPE_LIST;
      validation.value_list = choices.data();
      const CellArea& a = list.area;
      Check(worksheet_data_validation_range(worksheet_, Row(a.firstRow), Column(a.firstColumn),
                                            Row(a.lastRow), Column(a.lastColumn), &validation),
            "the list of " + AddressOf(a));
    }
  }

  // A text whose characters share one font takes it as the cell's font; otherwise each stretch
  // keeps its own in a rich string.
  lxw_error WriteText(int row, int column, const Cell& cell, const std::string& text) {
    const auto r = Row(row);
    const auto c = Column(column);
    if (cell.fontRuns.empty()) {
      return worksheet_write_string(worksheet_, r, c, text.c_str(),
                                    formats_.For(KeyFor(row, column, cell, cell.font)));
    }
    const auto characters = SplitCodePoints(text);
    const auto fonts = CharacterFonts(characters.size(), cell.font, cell.fontRuns);
    const bool oneFont =
        std::adjacent_find(fonts.begin(), fonts.end(), std::not_equal_to<>()) == fonts.end();
    if (oneFont) {
      const Font font = fonts.empty() ? cell.font : fonts.front();
      return worksheet_write_string(worksheet_, r, c, text.c_str(),
                                    formats_.For(KeyFor(row, column, cell, font)));
    }
    std::vector<std::string> pieces;
    std::vector<Font> pieceFonts;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (i == 0 || fonts[i] != fonts[i - 1]) {
        pieces.emplace_back();
        pieceFonts.push_back(fonts[i]);
      }
      pieces.back() += characters[i];
    }
    std::vector<lxw_rich_string_tuple> tuples(pieces.size());
    std::vector<lxw_rich_string_tuple*> list;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      FormatKey fontOnly;
      fontOnly.font = pieceFonts[i];
      tuples[i] = {formats_.For(fontOnly), pieces[i].data()};
      list.push_back(&tuples[i]);
    }
    list.push_back(nullptr);
    lxw_format* format = formats_.For(KeyFor(row, column, cell, cell.font));
    const lxw_error rich = worksheet_write_rich_string(worksheet_, r, c, list.data(), format);
    // libxlsxwriter measures a text of several fonts with their markup, so a text that fits a
    // cell may not fit so: it keeps its words in the cell's own font.
    if (rich != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) return rich;
    Check(rich, "the fonts of parts of cell " + CellName(row, column));
    return worksheet_write_string(worksheet_, r, c, text.c_str(), format);
  }

  lxw_worksheet* worksheet_;
  Formats& formats_;
  const Sheet& sheet_;
  const std::string& name_;
  ReasonLog& log_;
};

}  // namespace

// Whether the workbook can be written in libxlsxwriter's constant memory mode, which writes each
// row out as soon as it is done: where every merged range lies in one row, so that no row is still
// to be written to once a later one has started, and every sheet has cells. In that mode
// libxlsxwriter 1.1.4 leaves the temporary file of a sheet without cells open, one more with each
// workbook, until the program can open no file at all.
bool FitsConstantMemory(const Workbook& book) {
  return std::all_of(book.sheets.begin(), book.sheets.end(), [](const Sheet& sheet) {
    return !sheet.cells.empty() &&
           std::all_of(sheet.merges.begin(), sheet.merges.end(),
                       [](const CellArea& area) { return area.firstRow == area.lastRow; });
  });
}

bool WriteXlsx(const Workbook& book, const std::filesystem::path& file, ReasonLog& log) {
  const CNumericLocale pointDecimals;
  // The library takes UTF-8 names on every platform.
  const std::u8string u8name = file.u8string();
  const std::string name(u8name.begin(), u8name.end());
  lxw_workbook_options options{};
  options.constant_memory = FitsConstantMemory(book) ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* workbook = workbook_new_opt(name.c_str(), &options);
  if (!workbook) {
    log.Note("Writing " + name + ": libxlsxwriter could not make a workbook");
    return false;
  }
  Formats formats(workbook);
  const auto names = TabNames(book);
  bool ok = true;
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    const Sheet& sheet = book.sheets[i];
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, names[i].c_str());
    if (!worksheet) {
      log.Note("Writing " + name + ": no sheet named " + names[i] + " could be added");
      ok = false;
      continue;
    }
    SheetWriter writer(worksheet, formats, sheet, names[i], log);
    const bool page = writer.WritePage();
    ok = writer.Write() && page && ok;
    if (i == book.active) worksheet_activate(worksheet);
    WriteCharts(workbook, worksheet, sheet, names[i], names, log);
  }
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR) log.Note("Writing " + name + ": " + lxw_strerror(closed));
  return closed == LXW_NO_ERROR && ok;
}

}  // namespace sheet::xlsx
