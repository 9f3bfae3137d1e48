#include "sheet/workbook_checks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "sheet/chart_series.h"
#include "sheet/sheet_limits.h"

namespace sheet {

namespace {

constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 409;
constexpr std::size_t kMaxFormulaLength = 8192;
// Excel keeps a list's choices as one text of them joined by commas, at most this long.
constexpr std::size_t kMaxChoicesLength = 255;

bool AreaInSheet(const CellArea& area) {
  return sheet::InSheet(area.firstRow, area.firstColumn) &&
         sheet::InSheet(area.lastRow, area.lastColumn) && area.firstRow <= area.lastRow &&
         area.firstColumn <= area.lastColumn;
}

class SheetChecks {
 public:
  SheetChecks(Sheet& sheet, std::string label, ReasonLog& log)
      : sheet_(sheet), label_(std::move(label)), log_(log) {}

  void Run(std::size_t sheets) {
    Cells();
    Columns();
    Merges();
    Alignments();
    Validations();
    Page();
    Charts(sheets);
  }

 private:
  void Refuse(const std::string& what, SheetError why) { log_.Refused(label_ + "!" + what, why); }

  static std::string Place(int row, int column) {
    return sheet::InSheet(row, column) ? AddressOf({row, column, row, column})
                                       : "R" + std::to_string(row) + "C" + std::to_string(column);
  }

  void Cells() {
    for (auto at = sheet_.cells.begin(); at != sheet_.cells.end();) {
      const auto [row, column] = at->first;
      if (!sheet::InSheet(row, column)) {
        Refuse(Place(row, column), SheetError::kOutsideSheet);
        at = sheet_.cells.erase(at);
        continue;
      }
      if (const auto* text = std::get_if<std::string>(&at->second.value);
          text && !FitsInCell(*text)) {
        Refuse(Place(row, column), SheetError::kTextDoesNotFit);
        at = sheet_.cells.erase(at);
        continue;
      }
      Cell(row, column, at->second);
      ++at;
    }
  }

  // The cell's place is worded only for a refusal: most cells have none, and a sheet has many.
  void Cell(int row, int column, sheet::Cell& cell) {
    const auto place = [&] { return Place(row, column); };
    const auto& formula = cell.formula;
    if (!formula.empty() &&
        (formula.front() != '=' || formula.size() > kMaxFormulaLength || !FitsInCell(formula))) {
      Refuse(place() + " formula", SheetError::kNotAFormula);
      cell.formula.clear();
    }
    if (!cell.note.empty() && !FitsInCell(cell.note)) {
      Refuse(place() + " note", SheetError::kTextDoesNotFit);
      cell.note.clear();
    }
    CheckFont([&] { return place() + " font"; }, cell.font);
    auto& runs = cell.fontRuns;
    for (auto run = runs.begin(); run != runs.end();) {
      if (run->start < 1 || run->length < 0) {
        Refuse(place() + " characters " + std::to_string(run->start) + ", " +
                   std::to_string(run->length),
               SheetError::kStretchOutsideText);
        run = runs.erase(run);
        continue;
      }
      CheckFont([&] { return place() + " characters font"; }, run->font);
      ++run;
    }
  }

  template <typename What>
  void CheckFont(const What& what, Font& font) {
    if (font.name && font.name->empty()) {
      Refuse(what() + " name", SheetError::kFontWithoutName);
      font.name.reset();
    }
    if (font.size && !(*font.size >= kMinFontSize && *font.size <= kMaxFontSize)) {
      Refuse(what() + " size", SheetError::kFontSizeOutOfRange);
      font.size.reset();
    }
  }

  void Columns() {
    for (auto at = sheet_.columns.begin(); at != sheet_.columns.end();) {
      if (at->first < 1 || at->first > kMaxColumn) {
        Refuse("column " + std::to_string(at->first), SheetError::kOutsideSheet);
        at = sheet_.columns.erase(at);
        continue;
      }
      auto& width = at->second.width;
      if (width && !(*width >= 0 && *width <= kMaxColumnWidth)) {
        Refuse(ColumnsAddress(at->first, at->first) + " width", SheetError::kColumnWidthOutOfRange);
        width.reset();
      }
      ++at;
    }
  }

  void Merges() {
    std::vector<CellArea> kept;
    for (const auto& area : sheet_.merges) {
      if (!AreaInSheet(area)) {
        Refuse("merge", SheetError::kOutsideSheet);
        continue;
      }
      const bool oneCell = area.firstRow == area.lastRow && area.firstColumn == area.lastColumn;
      if (oneCell || std::find(kept.begin(), kept.end(), area) != kept.end()) continue;
      if (std::any_of(kept.begin(), kept.end(),
                      [&](const CellArea& other) { return other.Intersects(area); })) {
        Refuse(AddressOf(area) + " merge", SheetError::kMergeOverlaps);
        continue;
      }
      kept.push_back(area);
    }
    sheet_.merges = std::move(kept);
  }

  void Alignments() {
    auto& alignments = sheet_.alignments;
    for (auto at = alignments.begin(); at != alignments.end();) {
      if (!AreaInSheet(at->area)) {
        Refuse("alignment", SheetError::kOutsideSheet);
        at = alignments.erase(at);
        continue;
      }
      auto& orientation = at->alignment.orientation;
      if (orientation && (*orientation < -90 || *orientation > 90)) {
        Refuse(AddressOf(at->area) + " orientation", SheetError::kOrientationOutOfRange);
        orientation.reset();
      }
      ++at;
    }
  }

  void Validations() {
    std::erase_if(sheet_.validations, [&](const ListValidation& list) {
      if (!AreaInSheet(list.area)) {
        Refuse("list", SheetError::kOutsideSheet);
        return true;
      }
      std::size_t length = list.choices.empty() ? 0 : list.choices.size() - 1;
      bool fit = !list.choices.empty();
      for (const auto& choice : list.choices) {
        length += choice.size();
        fit = fit && !choice.empty() && FitsInCell(choice) && choice.find(',') == std::string::npos;
      }
      if (fit && length <= kMaxChoicesLength) return false;
      Refuse(AddressOf(list.area) + " list", SheetError::kNoChoices);
      return true;
    });
  }

  void Page() {
    auto& page = sheet_.page;
    const auto refuse = [&](const char* what) {
      Refuse(std::string("page ") + what, SheetError::kPageSetupOutOfRange);
    };
    if (page.fit && (page.fit->wide < 0 || page.fit->tall < 0)) {
      refuse("fit");
      page.fit.reset();
    }
    if (page.titleRows &&
        !AreaInSheet(CellArea{page.titleRows->first, 1, page.titleRows->last, 1})) {
      refuse("title rows");
      page.titleRows.reset();
    }
    if (page.printArea && !AreaInSheet(*page.printArea)) {
      refuse("print area");
      page.printArea.reset();
    }
    if (!FitsInCell(page.centreFooter)) {
      refuse("footer");
      page.centreFooter.clear();
    }
    auto& frozen = sheet_.frozen;
    if (frozen.rows < 0 || frozen.columns < 0 || frozen.rows >= kMaxRow ||
        frozen.columns >= kMaxColumn) {
      refuse("frozen panes");
      frozen = {};
    }
  }

  void Charts(std::size_t sheets) {
    std::size_t number = 0;
    std::erase_if(sheet_.charts, [&](const Chart& chart) {
      const std::string what = "chart " + std::to_string(++number);
      const auto& p = chart.place;
      const bool finite = std::isfinite(p.left) && std::isfinite(p.top) && std::isfinite(p.width) &&
                          std::isfinite(p.height);
      if (!finite || p.left < 0 || p.top < 0 || p.width <= 0 || p.height <= 0) {
        Refuse(what, SheetError::kChartWithoutPlace);
        return true;
      }
      if (chart.sourceSheet >= sheets) {
        Refuse(what, SheetError::kChartSourceNoSheet);
        return true;
      }
      if (!std::all_of(chart.source.begin(), chart.source.end(),
                       [](const CellArea& area) { return AreaInSheet(area); })) {
        Refuse(what, SheetError::kOutsideSheet);
        return true;
      }
      const auto series = SeriesOfSource(chart.source);
      if (const auto* why = std::get_if<SheetError>(&series)) {
        Refuse(what, *why);
        return true;
      }
      return false;
    });
  }

  Sheet& sheet_;
  std::string label_;
  ReasonLog& log_;
};

}  // namespace

Workbook FitForApplications(Workbook book, ReasonLog& log) {
  std::vector<std::string> seen;
  for (auto& sheet : book.sheets) {
    if (sheet.name.empty()) continue;
    const auto taken = std::any_of(seen.begin(), seen.end(), [&](const std::string& other) {
      return SameSheetName(other, sheet.name);
    });
    if (!FitsAsSheetName(sheet.name) || taken) {
      log.Refused("sheet name \"" + sheet.name + "\"",
                  taken ? SheetError::kSheetNameTaken : SheetError::kNotASheetName);
      sheet.name.clear();
      continue;
    }
    seen.push_back(sheet.name);
  }
  const auto names = TabNames(book);
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    SheetChecks(book.sheets[i], names[i], log).Run(book.sheets.size());
  }
  if (book.active >= book.sheets.size()) book.active = 0;
  return book;
}

}  // namespace sheet
