// The floor of the press to the file handed over: libxlsxwriter alone writing the workbook of a
// press for 30 years. The workbook is taken from one press as the writer receives it and turned
// beforehand into the library's calls and their values, which are then made with nothing between
// them. Beside it, our writer writing that same workbook, so that the press's time above the floor
// parts into the writer's share and that of the rest of the press.
#include <xlsxwriter.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "schedule/generate_schedule.h"
#include "sheet/utf8.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/workbook_data.h"
#include "sheet/xlsx/xlsx_chart_writer.h"
#include "sheet/xlsx/xlsx_formats.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace {

using sheet::xlsx::FormatKey;
using sheet::xlsx::WorkbookData;

// The workbook of a press for 30 years, as the schedule hands it to the writer.
WorkbookData PressedWorkbook() {
  FakeSpreadsheetDesktop desktop(true);
  RecordingLog log;
  WorkbookData pressed;
  sheet::xlsx::InProcessAutomation automation(
      desktop, {},
      [&](const WorkbookData& book, const std::filesystem::path&, sheet::ReasonLog&) {
        pressed = book;
        return true;
      },
      log);
  FakeScheduleWindow window;
  window.termIndex = 29;
  window.payment = "501.35";
  schedule::GenerateSchedule(window, automation, {}, log);
  return pressed;
}

// One call of the library on a sheet, with what it writes; `format` indexes the workbook's
// formats, none where negative.
struct Call {
  enum Kind { kColumn, kRowHeight, kMerge, kNumber, kDate, kText, kBlank } kind = kBlank;
  lxw_row_t row = 0;
  lxw_col_t column = 0;
  lxw_row_t lastRow = 0;
  lxw_col_t lastColumn = 0;
  double number = 0;
  lxw_datetime date{};
  std::string text;
  int format = -1;
};

struct SheetCalls {
  const sheet::xlsx::SheetData* sheet = nullptr;
  std::vector<Call> calls;
};

// The calls that write a workbook, each format made once; the texts of the formats are those of
// the workbook the calls were made from.
struct WorkbookCalls {
  bool constantMemory = true;
  std::vector<FormatKey> formats;
  std::vector<SheetCalls> sheets;
  std::string unwritable;  // what of the workbook the calls cannot write, where anything
};

class CallMaker {
 public:
  explicit CallMaker(WorkbookCalls& calls) : calls_(calls) {}

  void Sheet(const sheet::xlsx::SheetData& sheet) {
    SheetCalls& out = calls_.sheets.emplace_back();
    out.sheet = &sheet;
    for (const auto& [column, data] : sheet.columns) {
      Call call;
      call.kind = Call::kColumn;
      call.column = static_cast<lxw_col_t>(column - 1);
      call.number = data.width.value_or(LXW_DEF_COL_WIDTH);
      call.format = Format({data.numberFormat, false, {}, {}});
      out.calls.push_back(call);
    }
    // In constant memory a row is written for good once the next starts: what belongs to a row
    // goes before its cells.
    std::map<int, std::vector<Call>> before;
    for (const auto& area : sheet.merges) {
      Call call;
      call.kind = Call::kMerge;
      call.row = static_cast<lxw_row_t>(area.firstRow - 1);
      call.column = static_cast<lxw_col_t>(area.firstColumn - 1);
      call.lastRow = static_cast<lxw_row_t>(area.lastRow - 1);
      call.lastColumn = static_cast<lxw_col_t>(area.lastColumn - 1);
      const auto* cell = sheet.FindCell(area.firstRow, area.firstColumn);
      call.format = CellFormat(sheet, area.firstRow, area.firstColumn,
                               cell ? *cell : sheet::xlsx::CellData{}, {});
      before[area.firstRow].push_back(call);
    }
    for (const auto& [place, cell] : sheet.cells) {
      const auto font = FontOf(cell);
      // The writer gives a row the height of its largest font, a step of 0.75 points at a time.
      if (font.size.value_or(11) > 11) {
        Call call;
        call.kind = Call::kRowHeight;
        call.row = static_cast<lxw_row_t>(place.first - 1);
        call.number = std::ceil(*font.size * 1.36 / 0.75) * 0.75;
        before[place.first].insert(before[place.first].begin(), call);
      }
    }
    auto pending = before.begin();
    for (const auto& [place, cell] : sheet.cells) {
      for (; pending != before.end() && pending->first <= place.first; ++pending) {
        out.calls.insert(out.calls.end(), pending->second.begin(), pending->second.end());
      }
      out.calls.push_back(CellCall(sheet, place.first, place.second, cell));
    }
    for (; pending != before.end(); ++pending) {
      out.calls.insert(out.calls.end(), pending->second.begin(), pending->second.end());
    }
  }

 private:
  int Format(const FormatKey& key) {
    if (key == FormatKey{}) return -1;
    const auto [at, made] = indexes_.try_emplace(key, static_cast<int>(calls_.formats.size()));
    if (made) calls_.formats.push_back(key);
    return at->second;
  }

  int CellFormat(const sheet::xlsx::SheetData& sheet, int row, int column,
                 const sheet::xlsx::CellData& cell, const sheet::xlsx::FontSpec& font) {
    const bool shortDate =
        cell.numberFormat.empty() && std::holds_alternative<sheet::Date>(cell.value);
    return Format({cell.numberFormat, shortDate, sheet.AlignmentAt(row, column), font});
  }

  // The one font of a text whose runs each cover it whole; the calls write no text of several.
  sheet::xlsx::FontSpec FontOf(const sheet::xlsx::CellData& cell) {
    sheet::xlsx::FontSpec font;
    const auto* text = std::get_if<std::string>(&cell.value);
    if (!text) return font;
    const auto length = static_cast<int>(sheet::CodePointCount(*text));
    for (const auto& run : cell.fontRuns) {
      if (run.start != 1 || run.length < length) calls_.unwritable = "a text of several fonts";
      if (run.font.name) font.name = run.font.name;
      if (run.font.bold) font.bold = run.font.bold;
      if (run.font.italic) font.italic = run.font.italic;
      if (run.font.size) font.size = run.font.size;
    }
    return font;
  }

  Call CellCall(const sheet::xlsx::SheetData& sheet, int row, int column,
                const sheet::xlsx::CellData& cell) {
    Call call;
    call.row = static_cast<lxw_row_t>(row - 1);
    call.column = static_cast<lxw_col_t>(column - 1);
    const auto font = FontOf(cell);
    call.format = CellFormat(sheet, row, column, cell, font);
    if (const auto* number = std::get_if<double>(&cell.value)) {
      call.kind = Call::kNumber;
      call.number = *number;
    } else if (const auto* date = std::get_if<sheet::Date>(&cell.value)) {
      call.kind = Call::kDate;
      call.date = {date->year, date->month, date->day, 0, 0, 0};
    } else if (const auto* text = std::get_if<std::string>(&cell.value)) {
      call.kind = Call::kText;
      call.text = *text;
    }
    return call;
  }

  WorkbookCalls& calls_;
  std::map<FormatKey, int> indexes_;
};

WorkbookCalls CallsOf(const WorkbookData& book) {
  WorkbookCalls calls;
  // In constant memory where the writer writes the workbook so.
  calls.constantMemory = sheet::xlsx::FitsConstantMemory(book);
  CallMaker maker(calls);
  for (const auto& sheet : book.sheets) maker.Sheet(sheet);
  return calls;
}

void Write(const WorkbookCalls& calls, const std::string& file, sheet::ReasonLog& log) {
  lxw_workbook_options options{};
  options.constant_memory = calls.constantMemory ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
  std::vector<lxw_format*> formats;
  for (const auto& key : calls.formats) formats.push_back(sheet::xlsx::MakeFormat(workbook, key));
  for (const auto& sheet : calls.sheets) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.sheet->name.c_str());
    for (const auto& call : sheet.calls) {
      lxw_format* format = call.format < 0 ? nullptr : formats[call.format];
      switch (call.kind) {
        case Call::kColumn:
          worksheet_set_column(worksheet, call.column, call.column, call.number, format);
          break;
        case Call::kRowHeight:
          worksheet_set_row(worksheet, call.row, call.number, nullptr);
          break;
        case Call::kMerge:
          worksheet_merge_range(worksheet, call.row, call.column, call.lastRow, call.lastColumn, "",
                                format);
          break;
        case Call::kNumber:
          worksheet_write_number(worksheet, call.row, call.column, call.number, format);
          break;
        case Call::kDate:
          worksheet_write_datetime(worksheet, call.row, call.column,
                                   const_cast<lxw_datetime*>(&call.date), format);
          break;
        case Call::kText:
          worksheet_write_string(worksheet, call.row, call.column, call.text.c_str(), format);
          break;
        case Call::kBlank:
          worksheet_write_blank(worksheet, call.row, call.column, format);
          break;
      }
    }
    if (sheet.sheet->active) worksheet_activate(worksheet);
    sheet::xlsx::WriteCharts(workbook, worksheet, *sheet.sheet, log);
  }
  workbook_close(workbook);
}

// Where the press writes its file, in a folder of its own.
std::string HandedOverFile(FakeSpreadsheetDesktop& desktop) {
  const auto file = *desktop.MakePrivateFolder() / "RepaymentSchedule.xlsx";
  const std::u8string name = file.u8string();
  return {name.begin(), name.end()};
}

void XlsxFloor(benchmark::State& state) {
  const WorkbookData book = PressedWorkbook();
  const WorkbookCalls calls = CallsOf(book);
  if (!calls.unwritable.empty()) return state.SkipWithError(calls.unwritable.c_str());
  FakeSpreadsheetDesktop desktop(true);
  const std::string file = HandedOverFile(desktop);
  RecordingLog log;
  for (auto _ : state) Write(calls, file, log);
}
BENCHMARK(XlsxFloor)->Unit(benchmark::kMillisecond);

void WriteXlsxOfAPress(benchmark::State& state) {
  const WorkbookData book = PressedWorkbook();
  FakeSpreadsheetDesktop desktop(true);
  const auto file = *desktop.MakePrivateFolder() / "RepaymentSchedule.xlsx";
  RecordingLog log;
  for (auto _ : state) sheet::xlsx::WriteXlsx(book, file, log);
}
BENCHMARK(WriteXlsxOfAPress)->Unit(benchmark::kMillisecond);

}  // namespace
