#include "schedule/table_layout.h"

#include <array>

#include "schedule/calendar.h"
#include "sheet/local_number_format.h"

namespace schedule {

namespace {

constexpr sheet::CellArea kTitleArea{1, kColumnA, 1, 9};  // A1:I1
constexpr std::array<double, 10> kColumnWidths = {4, 10, 13, 11, 13, 13, 13, 13, 13, 13};
constexpr int kFirstCurrencyColumn = kColumnC, kLastCurrencyColumn = 9;  // C to I
constexpr const char* kCurrencyFormat = "￥#,##0.00_);[红色](￥#,##0.00)";

}  // namespace

void MergeTitleAndSummaryCells(sheet::Sheet& sheet, int summaryRows) {
  sheet::Alignment oneLine;
  oneLine.wrapText = false;
  oneLine.orientation = 0;
  oneLine.addIndent = false;
  oneLine.shrinkToFit = true;
  const auto merge = [&](const sheet::CellArea& area) {
    sheet.alignments.push_back({area, oneLine});
    sheet.merges.push_back(area);
  };
  merge(kTitleArea);
  for (int row = 2; row < 2 + summaryRows; ++row) merge({row, kColumnA, row, kColumnB});
}

void WriteTitle(CellWriter& cells, const std::string& title) {
  cells.Text(1, kColumnA, std::string(17, ' ') + title + "   Varnelo软件提供");
}

void SetTitleFont(sheet::Sheet& sheet) {
  auto title = sheet.cells.find({1, kColumnA});
  if (title == sheet.cells.end() || !std::holds_alternative<std::string>(title->second.value)) {
    return;
  }
  sheet::Font font;
  font.name = "宋体";
  font.bold = true;
  font.italic = false;
  font.size = 20;
  title->second.fontRuns.push_back({1, 60, font});
}

void WriteSummaryText(CellWriter& cells, int row, const std::string& label,
                      const std::string& text) {
  cells.Text(row, kColumnA, label + ": " + text);
}

void WriteSummaryFigure(CellWriter& cells, int row, int column, const std::string& label,
                        std::optional<double> yuan, const char* missing) {
  cells.Text(row, column, label);
  cells.Currency(row, column + 1, yuan, missing);
}

void WriteHeadings(CellWriter& cells, int row, std::span<const char* const> headings) {
  for (std::size_t i = 0; i < headings.size(); ++i) {
    cells.Text(row, kColumnA + static_cast<int>(i), headings[i]);
  }
}

void SetColumns(sheet::Sheet& sheet, sheet::ReasonLog& log) {
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) {
    sheet.columns[kColumnA + static_cast<int>(i)].width = kColumnWidths[i];
  }
  const auto format = sheet::FileNumberFormat(kCurrencyFormat);
  if (!format) {
    log.Note("Schedule: the currency format leaves a quotation or a bracket open");
    return;
  }
  for (int column = kFirstCurrencyColumn; column <= kLastCurrencyColumn; ++column) {
    sheet.columns[column].numberFormat = *format;
  }
}

void WriteMonth(CellWriter& cells, int row, int month, const sheet::Date& today) {
  cells.Number(row, kColumnA, static_cast<double>(month));
  cells.Date(row, kColumnB, AddMonths(today, month));
}

void WriteClosingLines(CellWriter& cells, int row, const std::string& makerWebAddress) {
  cells.Text(
      row, kColumnA,
      std::string(16, ' ') + "此表数据仅供参考   KestmoorVarnelo软件免费提供  " + makerWebAddress);
  cells.Text(
      row + 1, kColumnA,
      std::string(17, ' ') + "KestmoorVarnelo软件承接各类软件开发，网站开发  " + makerWebAddress);
}

}  // namespace schedule
