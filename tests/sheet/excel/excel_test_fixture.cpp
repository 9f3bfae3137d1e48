#include "excel_test_fixture.h"

#include <cstdio>

#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "support/fake_spreadsheet_desktop.h"

namespace sheet::excel {

namespace {

// Where the title's font is set: characters 1 to 60 of A1:K1.
constexpr const char* kTitleFont = "A1:K1.Characters(1,60).Font";

std::string Described(const CellValue& value) {
  if (const auto* number = std::get_if<double>(&value)) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%.17g", *number);
    return text;
  }
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  return "empty";
}

std::string Flag(std::optional<bool> on) { return on.value_or(false) ? "True" : "False"; }

}  // namespace

void ExcelTest::SetUp() {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
}

void ExcelTest::TearDown() { CoUninitialize(); }

void ExcelTest::UseTerm(int years) {
  window.termIndex = years - 1;
  if (years == 30) {
    window.payment = "501.35";
    window.total = "180486.64";
    window.interest = "80486.64";
  }
}

void ExcelTest::UseCommaDecimals() {
  conventions.decimalPoint = ",";
  conventions.groupSeparator = ".";
  window.rate = "0,3675";
  window.payment = "8.533,73";
  window.total = "102404,81";
  window.interest = "2404,81";
}

long ExcelTest::RunThroughExcel(BusyLimits limits) {
  ExcelAutomation excel(conventions, log, L"Excel.Application", limits);
  schedule::GenerateSchedule(window, excel, conventions, log);
  return excel.Calls();
}

xlsx::WorkbookWriter KeepWorkbookIn(xlsx::WorkbookData& kept) {
  return [&kept](const xlsx::WorkbookData& book, const auto&, auto&) {
    kept = book;
    return true;
  };
}

xlsx::WorkbookData ExcelTest::InProcessWorkbook() {
  FakeSpreadsheetDesktop desktop(true);
  RecordingLog quiet;
  xlsx::WorkbookData kept;
  xlsx::InProcessAutomation automation(desktop, conventions, KeepWorkbookIn(kept), quiet);
  FakeScheduleWindow same = window;
  schedule::GenerateSchedule(same, automation, conventions, quiet);
  return kept;
}

xlsx::SheetData ExcelTest::InProcessSheet() {
  const xlsx::WorkbookData book = InProcessWorkbook();
  return book.sheets.empty() ? xlsx::SheetData{} : book.sheets.front();
}

std::string ExcelFormatOf(const xlsx::CellData& cell) {
  if (!cell.numberFormat.empty()) return cell.numberFormat;
  return std::holds_alternative<Date>(cell.value) ? "m/d/yyyy" : "General";
}

void ExpectSameSheet(const FakeExcelRecord& got, const xlsx::SheetData& expected) {
  // A few differences tell what went wrong; thousands would bury it.
  constexpr int kShown = 20;
  int differences = 0;
  const auto differ = [&](const std::string& what) {
    if (++differences <= kShown) ADD_FAILURE() << what;
  };
  for (const auto& [place, cell] : expected.cells) {
    const auto at = got.cells.find(place);
    const std::string name = AddressOf({place.first, place.second, place.first, place.second});
    if (at == got.cells.end()) {
      differ(name + " is missing");
      continue;
    }
    const auto serial = std::get_if<Date>(&cell.value);
    const std::string value = Described(serial ? CellValue{SerialDay(*serial)} : cell.value);
    if (Described(at->second.value) != value || at->second.format != ExcelFormatOf(cell)) {
      differ(name + " holds " + Described(at->second.value) + " in " + at->second.format +
             " instead of " + value + " in " + ExcelFormatOf(cell));
    }
  }
  for (const auto& [place, cell] : got.cells) {
    if (!expected.cells.count(place)) {
      differ(AddressOf({place.first, place.second, place.first, place.second}) + " holds " +
             Described(cell.value) + " in " + cell.format);
    }
  }
  if (differences > kShown) ADD_FAILURE() << differences << " cells differ in all";

  EXPECT_EQ(got.merges, expected.merges);
  for (const auto& [column, data] : expected.columns) {
    EXPECT_EQ(got.columnWidths.count(column) ? got.columnWidths.at(column) : -1.0,
              data.width.value_or(-1.0))
        << "width of column " << column;
    const auto format = got.columnFormats.find(column);
    EXPECT_EQ(format == got.columnFormats.end() ? "" : format->second, data.numberFormat)
        << "format of column " << column;
  }
  for (const auto& area : expected.merges) {
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
      for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        const xlsx::Alignment alignment = expected.AlignmentAt(row, column);
        const std::string cell = AddressOf({row, column, row, column});
        const auto setting = [&](const char* member) {
          const auto at = got.settings.find(cell + "." + member);
          return at == got.settings.end() ? std::string("unset") : at->second;
        };
        EXPECT_EQ(setting("WrapText"), Flag(alignment.wrapText)) << cell;
        EXPECT_EQ(setting("Orientation"), std::to_string(alignment.orientation.value_or(0)))
            << cell;
        EXPECT_EQ(setting("AddIndent"), Flag(alignment.addIndent)) << cell;
        EXPECT_EQ(setting("ShrinkToFit"), Flag(alignment.shrinkToFit)) << cell;
      }
    }
  }

  const auto& runs = expected.cells.at({1, 1}).fontRuns;
  ASSERT_EQ(runs.size(), 1u);
  const auto font = [&](const char* member) {
    const auto at = got.settings.find(std::string(kTitleFont) + "." + member);
    return at == got.settings.end() ? std::string("unset") : at->second;
  };
  EXPECT_EQ(font("Name"), runs[0].font.name.value_or("unset"));
  EXPECT_EQ(font("Bold"), Flag(runs[0].font.bold));
  EXPECT_EQ(font("Italic"), Flag(runs[0].font.italic));
  char size[16] = {};
  std::snprintf(size, sizeof size, "%g", runs[0].font.size.value_or(0));
  EXPECT_EQ(font("Size"), size);
}

void ExpectSameSheets(const FakeExcelRecord& got, const xlsx::WorkbookData& expected) {
  std::vector<std::string> names;
  std::string active;
  for (const int sheet : got.sheets.order) names.push_back(got.sheets.names.at(sheet));
  if (got.sheets.names.count(got.sheets.active)) active = got.sheets.names.at(got.sheets.active);
  std::vector<std::string> expectedNames;
  std::string expectedActive;
  for (const auto& sheet : expected.sheets) {
    expectedNames.push_back(sheet.name);
    if (sheet.active) expectedActive = sheet.name;
  }
  ASSERT_EQ(names, expectedNames);
  EXPECT_EQ(active, expectedActive.empty() ? expectedNames.front() : expectedActive);

  const auto& charts = got.sheets.charts;
  int number = 0;
  for (const auto& sheet : expected.sheets) {
    const int gotSheet = got.sheets.order.at(static_cast<std::size_t>(number++));
    std::vector<const FakeExcelChart*> onSheet;
    for (const auto& chart : charts) {
      if (chart.sheet == gotSheet) onSheet.push_back(&chart);
    }
    ASSERT_EQ(onSheet.size(), sheet.charts.size()) << "charts on " << sheet.name;
    for (std::size_t i = 0; i < onSheet.size(); ++i) {
      const FakeExcelChart& chart = *onSheet[i];
      const xlsx::ChartData& data = sheet.charts[i];
      EXPECT_EQ(chart.left, data.place.left);
      EXPECT_EQ(chart.top, data.place.top);
      EXPECT_EQ(chart.width, data.place.width);
      EXPECT_EQ(chart.height, data.place.height);
      EXPECT_EQ(chart.chartType, static_cast<long>(data.type));
      EXPECT_EQ(chart.title, data.texts.title);
      EXPECT_EQ(chart.categoryTitle, data.texts.categoryTitle);
      EXPECT_EQ(chart.valueTitle, data.texts.valueTitle);
      EXPECT_EQ(chart.hasLegend, data.hasLegend);
      ASSERT_TRUE(chart.source) << "the chart on " << sheet.name << " has no source";
      const auto areas = ParseAreas(chart.source->address);
      ASSERT_TRUE(areas) << chart.source->address;
      std::string why;
      const std::string sourceSheet = got.sheets.names.at(chart.source->sheet);
      EXPECT_EQ(xlsx::SeriesOfSource(sourceSheet, *areas, why), data.series) << why;
    }
  }
}

}  // namespace sheet::excel
