// Writes a small schedule-like workbook, with every property of a cell and a page that a workbook
// can have, to the path given through the in-process route, for readers we did not write to check.
#include <filesystem>
#include <iostream>

#include "sheet/typed_value.h"
#include "sheet/workbook_checks.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace {

// As a person typing the text into the cell would store it.
void Type(sheet::Sheet& sheet, int row, int column, const std::string& text) {
  const auto typed = sheet::ReadTyped(text, {});
  auto& cell = sheet.At(row, column);
  cell.value = typed.value;
  if (typed.isCurrency && sheet.NumberFormatAt(row, column).empty()) {
    cell.numberFormat = sheet::kTypedCurrencyFormat;
  }
}

sheet::Workbook Sample() {
  sheet::Workbook book;
  sheet::Sheet& sheet = book.sheets.emplace_back();
  sheet::Alignment oneLine;
  oneLine.wrapText = false;
  oneLine.orientation = 0;
  oneLine.addIndent = false;
  oneLine.shrinkToFit = true;
  for (const sheet::CellArea area : {sheet::CellArea{1, 1, 1, 9}, sheet::CellArea{2, 1, 2, 2}}) {
    sheet.alignments.push_back({area, oneLine});
    sheet.merges.push_back(area);
  }
  const double widths[] = {4, 10, 13};
  for (int column = 1; column <= 3; ++column) sheet.columns[column].width = widths[column - 1];
  for (const int column : {3, 4, 8})
    sheet.columns[column].numberFormat = "￥#,##0.00_);[Red](￥#,##0.00)";

  Type(sheet, 1, 1, "                 10 万 1 年还款表   Varnelo软件提供");
  Type(sheet, 2, 1, "月利率: 0.3675");
  Type(sheet, 2, 4, "￥8,533.73");
  Type(sheet, 2, 8, "-￥5.00");
  Type(sheet, 2, 10, "￥7.50");
  Type(sheet, 5, 1, "期数");
  sheet.At(6, 2).value = sheet::Date{2026, 2, 28};
  sheet.At(6, 3).value = 100000.0;
  Type(sheet, 7, 4, "￥1,032.05");
  Type(sheet, 8, 1, "加粗部分和常规部分");
  sheet.At(1, 1).fontRuns.push_back({1, 60, {"宋体", true, false, 20}});
  sheet.At(8, 1).fontRuns.push_back({1, 4, {std::nullopt, true, true, std::nullopt}});

  // What a sheet the user fills in and prints has besides.
  sheet::Cell& input = sheet.At(10, 2);
  input.value = 12.0;
  input.fill = 0xFFF2CC;
  input.note = "提前还款在第几期之后";
  input.font.bold = true;
  sheet.At(11, 2).value = std::string("缩短年限");
  sheet.validations.push_back({{11, 2, 11, 2}, {"缩短年限", "减少月供"}});
  sheet::Cell& formula = sheet.At(12, 2);
  formula.formula = "=B10*2";
  formula.value = 24.0;
  sheet::Cell& message = sheet.At(12, 3);
  message.formula = "=IF(B10>0,\"\",\"输入有误\")";
  message.value = std::string();
  // A date from a formula, shown as one whatever the result, as once it is recalculated.
  sheet::Cell& due = sheet.At(12, 5);
  due.formula = "=EDATE(B6,1)";
  due.value = sheet::Date{2026, 3, 28};
  due.numberFormat = sheet::kShortDateFormat;
  sheet.page.paper = sheet::PaperSize::kA4;
  sheet.page.orientation = sheet::PageOrientation::kPortrait;
  sheet.page.fit = sheet::FitToPages{1, 0};
  sheet.page.titleRows = sheet::RowSpan{1, 5};
  sheet.page.centreFooter = "第 &P 页，共 &N 页";
  sheet.page.centreHorizontally = true;
  sheet.page.printArea = sheet::CellArea{1, 1, 12, 8};
  sheet.frozen = {5, 0};
  return book;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: write_sample_workbook FILE.xlsx\n";
    return 2;
  }
  // The file is kept where the test asks for it instead of going to an application.
  const auto target = std::filesystem::absolute(argv[1]);
  FakeSpreadsheetDesktop desktop(true);
  desktop.onOpen = [&](const std::filesystem::path& file) {
    std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
  };
  RecordingLog log;
  sheet::xlsx::InProcessAutomation automation(desktop, sheet::xlsx::WriteXlsx, log);
  const auto book = sheet::FitForApplications(Sample(), log);
  auto application = automation.CreateApplication();
  const bool ok = application && application->Render(book) && application->Show();
  for (const auto& reason : log.reasons) std::cerr << reason << "\n";
  return ok && log.reasons.empty() ? 0 : 1;
}
