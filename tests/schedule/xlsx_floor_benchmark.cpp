// The floor of the press to the file handed over: libxlsxwriter alone writing the workbook of a
// press for 30 years. The workbook is taken from one press as the writer receives it and turned
// beforehand into the library's calls and their values, which are then made with nothing between
// them. Beside it, our writer writing that same workbook, so that the press's time above the floor
// parts into the writer's share and that of the rest of the press.
#include <xlsxwriter.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "schedule/generate_schedule.h"
#include "sheet/utf8.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_chart_writer.h"
#include "sheet/xlsx/xlsx_formats.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace {

using sheet::xlsx::FormatKey;

// The workbook of a press for 30 years, as the press hands it to the writer.
sheet::Workbook PressedWorkbook() {
  FakeSpreadsheetDesktop desktop(true);
  RecordingLog log;
  sheet::Workbook pressed;
  sheet::xlsx::InProcessAutomation automation(
      desktop,
      [&](const sheet::Workbook& book, const std::filesystem::path&, sheet::ReasonLog&) {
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

lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
lxw_col_t Column(int column) { return static_cast<lxw_col_t>(column - 1); }

// One call of the library on a sheet, its values bound beforehand; the formats are the workbook's,
// by their number.
using Call = std::function<void(lxw_worksheet*, const std::vector<lxw_format*>&)>;

struct SheetCalls {
  std::string name;
  const sheet::Sheet* sheet = nullptr;
  bool active = false;
  std::vector<Call> calls;
};

// The calls that write a workbook, each format made once; the texts of the formats are those of
// the workbook the calls were made from.
struct WorkbookCalls {
  bool constantMemory = true;
  std::vector<FormatKey> formats;
  std::vector<SheetCalls> sheets;
  std::vector<std::string> names;
  std::string unwritable;  // what of the workbook the calls cannot write, where anything
};

lxw_format* FormatAt(const std::vector<lxw_format*>& formats, int index) {
  return index < 0 ? nullptr : formats[static_cast<std::size_t>(index)];
}

class CallMaker {
 public:
  explicit CallMaker(WorkbookCalls& calls) : calls_(calls) {}

  void Sheet(const sheet::Sheet& sheet, const std::string& name, bool active) {
    SheetCalls& out = calls_.sheets.emplace_back();
    out.name = name;
    out.sheet = &sheet;
    out.active = active;
    Page(sheet, out.calls);
    for (const auto& [column, data] : sheet.columns) {
      const lxw_col_t c = Column(column);
      const double width = data.width.value_or(LXW_DEF_COL_WIDTH);
      const int format = Format({data.numberFormat, false, {}, {}, {}});
      out.calls.push_back([=](lxw_worksheet* w, const auto& formats) {
        worksheet_set_column(w, c, c, width, FormatAt(formats, format));
      });
    }
    // In constant memory a row is written for good once the next starts: what belongs to a row
    // goes before its cells.
    std::map<int, std::vector<Call>> before;
    for (const auto& area : sheet.merges) {
      static const sheet::Cell blank;
      const auto* cell = sheet.Find(area.firstRow, area.firstColumn);
      const int format =
          CellFormat(sheet, area.firstRow, area.firstColumn, cell ? *cell : blank, {});
      before[area.firstRow].push_back([=](lxw_worksheet* w, const auto& formats) {
        worksheet_merge_range(w, Row(area.firstRow), Column(area.firstColumn), Row(area.lastRow),
                              Column(area.lastColumn), "", FormatAt(formats, format));
      });
    }
    for (const auto& [place, cell] : sheet.cells) {
      const auto font = FontOf(cell);
      // The writer gives a row the height of its largest font, a step of 0.75 points at a time.
      if (font.size.value_or(11) > 11) {
        const lxw_row_t r = Row(place.first);
        const double height = std::ceil(*font.size * 1.36 / 0.75) * 0.75;
        before[place.first].insert(before[place.first].begin(), [=](lxw_worksheet* w, const auto&) {
          worksheet_set_row(w, r, height, nullptr);
        });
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
    for (const auto& list : sheet.validations) out.calls.push_back(ListCall(list));
  }

 private:
  int Format(const FormatKey& key) {
    if (key == FormatKey{}) return -1;
    const auto [at, made] = indexes_.try_emplace(key, static_cast<int>(calls_.formats.size()));
    if (made) calls_.formats.push_back(key);
    return at->second;
  }

  int CellFormat(const sheet::Sheet& sheet, int row, int column, const sheet::Cell& cell,
                 const sheet::Font& font) {
    const std::string& numberFormat = sheet.NumberFormatAt(row, column);
    const bool shortDate = numberFormat.empty() && std::holds_alternative<sheet::Date>(cell.value);
    return Format({numberFormat, shortDate, sheet.AlignmentAt(row, column), font, cell.fill});
  }

  // The one font of a text whose runs each cover it whole; the calls write no text of several.
  sheet::Font FontOf(const sheet::Cell& cell) {
    sheet::Font font = cell.font;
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

  Call CellCall(const sheet::Sheet& sheet, int row, int column, const sheet::Cell& cell) {
    const lxw_row_t r = Row(row);
    const lxw_col_t c = Column(column);
    const int format = CellFormat(sheet, row, column, cell, FontOf(cell));
    const Call value = ValueCall(r, c, format, cell);
    if (cell.note.empty()) return value;
    return [value, r, c, note = cell.note](lxw_worksheet* w, const auto& formats) {
      value(w, formats);
      worksheet_write_comment(w, r, c, note.c_str());
    };
  }

  static Call ListCall(const sheet::ListValidation& list) {
    return [list](lxw_worksheet* w, const auto&) {
      std::vector<char*> choices;
      for (const auto& choice : list.choices) choices.push_back(const_cast<char*>(choice.c_str()));
      choices.push_back(nullptr);
      lxw_data_validation validation{};
      validation.validate = LXW_VALIDATION_TYPE_LIST;
      validation.value_list = choices.data();
      const auto& a = list.area;
      worksheet_data_validation_range(w, Row(a.firstRow), Column(a.firstColumn), Row(a.lastRow),
                                      Column(a.lastColumn), &validation);
    };
  }

  static Call ValueCall(lxw_row_t r, lxw_col_t c, int format, const sheet::Cell& cell) {
    if (!cell.formula.empty()) {
      const std::string formula = cell.formula;
      if (const auto* text = std::get_if<std::string>(&cell.value)) {
        return [=, result = *text](lxw_worksheet* w, const auto& formats) {
          worksheet_write_formula_str(w, r, c, formula.c_str(), FormatAt(formats, format),
                                      result.c_str());
        };
      }
      const double result = sheet::NumericValue(cell.value).value_or(0);
      return [=](lxw_worksheet* w, const auto& formats) {
        worksheet_write_formula_num(w, r, c, formula.c_str(), FormatAt(formats, format), result);
      };
    }
    if (const auto* number = std::get_if<double>(&cell.value)) {
      return [=, value = *number](lxw_worksheet* w, const auto& formats) {
        worksheet_write_number(w, r, c, value, FormatAt(formats, format));
      };
    }
    if (const auto* date = std::get_if<sheet::Date>(&cell.value)) {
      lxw_datetime when{date->year, date->month, date->day, 0, 0, 0};
      return [=](lxw_worksheet* w, const auto& formats) mutable {
        worksheet_write_datetime(w, r, c, &when, FormatAt(formats, format));
      };
    }
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
      return [=, value = *text](lxw_worksheet* w, const auto& formats) {
        worksheet_write_string(w, r, c, value.c_str(), FormatAt(formats, format));
      };
    }
    return [=](lxw_worksheet* w, const auto& formats) {
      worksheet_write_blank(w, r, c, FormatAt(formats, format));
    };
  }

  // The page's settings where the sheet has any.
  static void Page(const sheet::Sheet& sheet, std::vector<Call>& calls) {
    const sheet::PageSetup& page = sheet.page;
    if (page == sheet::PageSetup{} && sheet.frozen == sheet::FrozenPanes{}) return;
    calls.push_back([page, frozen = sheet.frozen](lxw_worksheet* w, const auto&) {
      if (page.paper != sheet::PaperSize::kDefault) {
        worksheet_set_paper(w, static_cast<std::uint8_t>(page.paper));
      }
      if (page.orientation == sheet::PageOrientation::kPortrait) worksheet_set_portrait(w);
      if (page.orientation == sheet::PageOrientation::kLandscape) worksheet_set_landscape(w);
      if (page.fit) {
        worksheet_fit_to_pages(w, static_cast<std::uint16_t>(page.fit->wide),
                               static_cast<std::uint16_t>(page.fit->tall));
      }
      if (page.centreHorizontally) worksheet_center_horizontally(w);
      if (page.titleRows)
        worksheet_repeat_rows(w, Row(page.titleRows->first), Row(page.titleRows->last));
      if (!page.centreFooter.empty()) worksheet_set_footer(w, ("&C" + page.centreFooter).c_str());
      if (const auto& a = page.printArea) {
        worksheet_print_area(w, Row(a->firstRow), Column(a->firstColumn), Row(a->lastRow),
                             Column(a->lastColumn));
      }
      if (frozen.rows > 0 || frozen.columns > 0) {
        worksheet_freeze_panes(w, static_cast<lxw_row_t>(frozen.rows),
                               static_cast<lxw_col_t>(frozen.columns));
      }
    });
  }

  WorkbookCalls& calls_;
  std::map<FormatKey, int> indexes_;
};

WorkbookCalls CallsOf(const sheet::Workbook& book) {
  WorkbookCalls calls;
  // In constant memory where the writer writes the workbook so.
  calls.constantMemory = sheet::xlsx::FitsConstantMemory(book);
  calls.names = sheet::TabNames(book);
  CallMaker maker(calls);
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    maker.Sheet(book.sheets[i], calls.names[i], i == book.active);
  }
  return calls;
}

void Write(const WorkbookCalls& calls, const std::string& file, sheet::ReasonLog& log) {
  lxw_workbook_options options{};
  options.constant_memory = calls.constantMemory ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
  std::vector<lxw_format*> formats;
  for (const auto& key : calls.formats) formats.push_back(sheet::xlsx::MakeFormat(workbook, key));
  for (const auto& sheet : calls.sheets) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    for (const auto& call : sheet.calls) call(worksheet, formats);
    if (sheet.active) worksheet_activate(worksheet);
    sheet::xlsx::WriteCharts(workbook, worksheet, *sheet.sheet, sheet.name, calls.names, log);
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
  const sheet::Workbook book = PressedWorkbook();
  const WorkbookCalls calls = CallsOf(book);
  if (!calls.unwritable.empty()) return state.SkipWithError(calls.unwritable.c_str());
  FakeSpreadsheetDesktop desktop(true);
  const std::string file = HandedOverFile(desktop);
  RecordingLog log;
  for (auto _ : state) Write(calls, file, log);
}
BENCHMARK(XlsxFloor)->Unit(benchmark::kMillisecond);

void WriteXlsxOfAPress(benchmark::State& state) {
  const sheet::Workbook book = PressedWorkbook();
  FakeSpreadsheetDesktop desktop(true);
  const auto file = *desktop.MakePrivateFolder() / "RepaymentSchedule.xlsx";
  RecordingLog log;
  for (auto _ : state) sheet::xlsx::WriteXlsx(book, file, log);
}
BENCHMARK(WriteXlsxOfAPress)->Unit(benchmark::kMillisecond);

}  // namespace
