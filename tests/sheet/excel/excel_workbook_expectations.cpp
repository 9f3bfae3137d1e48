#include "excel_workbook_expectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

namespace sheet::excel {

namespace {

// A few differences tell what went wrong; thousands would bury it.
constexpr int kShown = 20;

std::string Described(const CellValue& value) {
  if (const auto* number = std::get_if<double>(&value)) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%.17g", *number);
    return text;
  }
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  return "empty";
}

// A number as the stand-in writes a property's value down.
std::string Shown(double number) {
  char text[32] = {};
  std::snprintf(text, sizeof text, "%g", number);
  return text;
}

std::string Flag(bool on) { return on ? "True" : "False"; }

std::string CellName(int row, int column) { return AddressOf({row, column, row, column}); }

// Counts differences, showing the first few.
class Differences {
 public:
  explicit Differences(std::string label) : label_(std::move(label)) {}
  ~Differences() {
    if (count_ > kShown) ADD_FAILURE() << label_ << ": " << count_ << " differences in all";
  }
  void operator()(const std::string& what) {
    if (++count_ <= kShown) ADD_FAILURE() << label_ << "!" << what;
  }

 private:
  std::string label_;
  int count_ = 0;
};

void Font(std::map<std::string, std::string>& settings, const std::string& key,
          const sheet::Font& font) {
  if (font.name) settings[key + ".Name"] = *font.name;
  if (font.bold) settings[key + ".Bold"] = Flag(*font.bold);
  if (font.italic) settings[key + ".Italic"] = Flag(*font.italic);
  if (font.size) settings[key + ".Size"] = Shown(*font.size);
}

// The properties of cells as the stand-in keys them: "B2.WrapText" → "False".
std::map<std::string, std::string> ExpectedSettings(const Sheet& sheet) {
  std::map<std::string, std::string> settings;
  for (const auto& [area, ignored] : sheet.alignments) {
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        const Alignment alignment = sheet.AlignmentAt(row, column);
        const std::string cell = CellName(row, column);
        if (alignment.wrapText) settings[cell + ".WrapText"] = Flag(*alignment.wrapText);
        if (alignment.orientation) {
          settings[cell + ".Orientation"] = Shown(*alignment.orientation);
        }
        if (alignment.addIndent) settings[cell + ".AddIndent"] = Flag(*alignment.addIndent);
        if (alignment.shrinkToFit) settings[cell + ".ShrinkToFit"] = Flag(*alignment.shrinkToFit);
      }
    }
  }
  for (const auto& area : sheet.merges) settings[AddressOf(area) + ".MergeCells"] = "True";
  for (const auto& [place, cell] : sheet.cells) {
    const std::string name = CellName(place.first, place.second);
    Font(settings, name + ".Font", cell.font);
    for (const auto& run : cell.fontRuns) {
      Font(settings,
           name + ".Characters(" + std::to_string(run.start) + "," + std::to_string(run.length) +
               ").Font",
           run.font);
    }
    if (cell.fill) {
      const Colour rgb = *cell.fill;
      const Colour bgr = ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
      settings[name + ".Interior.Color"] = std::to_string(bgr);
    }
  }
  return settings;
}

// The page set-up as the stand-in writes Excel's down.
std::map<std::string, std::string> ExpectedPage(const PageSetup& page) {
  std::map<std::string, std::string> expected;
  if (page.paper != PaperSize::kDefault) {
    expected["PaperSize"] = std::to_string(static_cast<int>(page.paper));
  }
  if (page.orientation != PageOrientation::kDefault) {
    expected["Orientation"] = page.orientation == PageOrientation::kLandscape ? "2" : "1";
  }
  if (page.fit) {
    const auto pages = [](int count) { return count > 0 ? std::to_string(count) : "False"; };
    expected["Zoom"] = "False";
    expected["FitToPagesWide"] = pages(page.fit->wide);
    expected["FitToPagesTall"] = pages(page.fit->tall);
  }
  if (page.titleRows) {
    expected["PrintTitleRows"] =
        "$" + std::to_string(page.titleRows->first) + ":$" + std::to_string(page.titleRows->last);
  }
  if (!page.centreFooter.empty()) expected["CenterFooter"] = page.centreFooter;
  if (page.centreHorizontally) expected["CenterHorizontally"] = "True";
  if (page.printArea) expected["PrintArea"] = AddressOf(*page.printArea);
  return expected;
}

template <typename Map>
void ExpectSameEntries(const Map& got, const Map& expected, const char* what, Differences& differ) {
  for (const auto& [key, value] : expected) {
    const auto at = got.find(key);
    if (at == got.end()) {
      differ(testing::PrintToString(key) + what + " is missing");
    } else if (at->second != value) {
      differ(testing::PrintToString(key) + what + " is " + testing::PrintToString(at->second) +
             " instead of " + testing::PrintToString(value));
    }
  }
  for (const auto& [key, value] : got) {
    if (!expected.count(key)) {
      differ(testing::PrintToString(key) + what + " is " + testing::PrintToString(value) +
             ", which the book does not have");
    }
  }
}

void ExpectSameCells(const FakeExcelSheet& got, const Sheet& expected, Differences& differ) {
  for (const auto& [place, cell] : expected.cells) {
    const std::string name = CellName(place.first, place.second);
    const auto at = got.cells.find(place);
    const bool blank = std::holds_alternative<std::monostate>(cell.value) && cell.formula.empty();
    if (at == got.cells.end()) {
      // Excel keeps no empty cell of its column's format.
      if (!blank || !cell.numberFormat.empty()) differ(name + " is missing");
      continue;
    }
    const auto* date = std::get_if<Date>(&cell.value);
    const CellValue value = !cell.formula.empty() ? CellValue{}
                            : date                ? CellValue{SerialDay(*date)}
                                                  : cell.value;
    const std::string format = ExcelFormatOf(expected, place.first, place.second);
    const FakeExcelCell& stored = at->second;
    if (Described(stored.value) != Described(value) || stored.formula != cell.formula ||
        stored.format != format) {
      differ(name + " holds " + Described(stored.value) + " " + stored.formula + " in " +
             stored.format + " instead of " + Described(value) + " " + cell.formula + " in " +
             format);
    }
  }
  for (const auto& [place, cell] : got.cells) {
    if (!expected.cells.count(place)) {
      differ(CellName(place.first, place.second) + " holds " + Described(cell.value) + " " +
             cell.formula + " in " + cell.format + ", which the book does not have");
    }
  }
}

void ExpectSameColumns(const FakeExcelSheet& got, const Sheet& expected, Differences& differ) {
  std::map<int, double> widths;
  std::map<int, std::string> formats;
  for (const auto& [column, properties] : expected.columns) {
    if (properties.width) widths[column] = *properties.width;
    if (!properties.numberFormat.empty()) formats[column] = properties.numberFormat;
  }
  ExpectSameEntries(got.columnWidths, widths, "width", differ);
  ExpectSameEntries(got.columnFormats, formats, "format", differ);
}

}  // namespace

std::string ExcelFormatOf(const Sheet& sheet, int row, int column) {
  const std::string& format = sheet.NumberFormatAt(row, column);
  if (!format.empty()) return format;
  const Cell* cell = sheet.Find(row, column);
  return cell && std::holds_alternative<Date>(cell->value) ? "m/d/yyyy" : "General";
}

void ExpectSameSheet(const FakeExcelSheet& got, const Sheet& expected, const std::string& name,
                     const std::string& label) {
  Differences differ(label);
  if (got.name != name) differ(" is named " + got.name + " instead of " + name);
  ExpectSameCells(got, expected, differ);
  ExpectSameColumns(got, expected, differ);
  auto merges = got.merges;
  auto expectedMerges = expected.merges;
  const auto before = [](const CellArea& a, const CellArea& b) {
    return std::tie(a.firstRow, a.firstColumn, a.lastRow, a.lastColumn) <
           std::tie(b.firstRow, b.firstColumn, b.lastRow, b.lastColumn);
  };
  std::sort(merges.begin(), merges.end(), before);
  std::sort(expectedMerges.begin(), expectedMerges.end(), before);
  if (merges != expectedMerges) differ(" merges differ");
  ExpectSameEntries(got.settings, ExpectedSettings(expected), "", differ);
  std::map<std::pair<int, int>, std::string> notes;
  for (const auto& [place, cell] : expected.cells) {
    if (!cell.note.empty()) notes[place] = cell.note;
  }
  ExpectSameEntries(got.notes, notes, "note", differ);
  std::vector<FakeExcelList> lists;
  for (const auto& list : expected.validations) lists.push_back({list.area, list.choices, 1});
  if (got.lists != lists) differ(" lists differ");
  ExpectSameEntries(got.page, ExpectedPage(expected.page), "page", differ);
  const FakeExcelPanes panes =
      expected.frozen == FrozenPanes{}
          ? FakeExcelPanes{}
          : FakeExcelPanes{expected.frozen.rows, expected.frozen.columns, true};
  if (got.panes != panes) {
    differ(" panes split at " + std::to_string(got.panes.splitRow) + ", " +
           std::to_string(got.panes.splitColumn) + (got.panes.frozen ? " frozen" : ""));
  }
}

void ExpectSameSheets(const FakeExcelRecord& got, const Workbook& expected) {
  const auto& book = got.workbook;
  ASSERT_EQ(book.order.size(), expected.sheets.size()) << "sheets";
  const auto names = TabNames(expected);
  for (std::size_t i = 0; i < expected.sheets.size(); ++i) {
    ExpectSameSheet(*got.SheetAt(i), expected.sheets[i], names[i], names[i]);
  }
  EXPECT_EQ(book.active, book.order.at(expected.active)) << "the sheet in front";

  for (std::size_t i = 0; i < expected.sheets.size(); ++i) {
    std::vector<const FakeExcelChart*> onSheet;
    for (const auto& chart : book.charts) {
      if (chart.sheet == book.order[i]) onSheet.push_back(&chart);
    }
    const auto& charts = expected.sheets[i].charts;
    ASSERT_EQ(onSheet.size(), charts.size()) << "charts on " << names[i];
    for (std::size_t c = 0; c < charts.size(); ++c) {
      const FakeExcelChart& chart = *onSheet[c];
      const Chart& wanted = charts[c];
      EXPECT_EQ(chart.left, wanted.place.left);
      EXPECT_EQ(chart.top, wanted.place.top);
      EXPECT_EQ(chart.width, wanted.place.width);
      EXPECT_EQ(chart.height, wanted.place.height);
      EXPECT_EQ(chart.chartType, static_cast<long>(wanted.type));
      EXPECT_EQ(chart.title, wanted.texts.title);
      EXPECT_EQ(chart.categoryTitle, wanted.texts.categoryTitle);
      EXPECT_EQ(chart.valueTitle, wanted.texts.valueTitle);
      EXPECT_EQ(chart.hasLegend, wanted.hasLegend);
      EXPECT_EQ(chart.plotBy, 2);  // xlColumns: each column a series
      EXPECT_EQ(chart.categoryLabels, 1);
      EXPECT_EQ(chart.seriesLabels, 1);
      ASSERT_TRUE(chart.source) << "the chart on " << names[i] << " has no source";
      EXPECT_EQ(chart.source->sheet, book.order.at(wanted.sourceSheet));
      EXPECT_EQ(ParseAreas(chart.source->address), wanted.source) << chart.source->address;
    }
  }
}

}  // namespace sheet::excel
