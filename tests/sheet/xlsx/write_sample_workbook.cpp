// Writes a small schedule-like workbook through the spreadsheet layer to the path given, for
// readers we did not write to check: a template where the name ends in .xltx, as it is handed to
// an application that opens templates as new workbooks.
#include <filesystem>
#include <iostream>

#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: write_sample_workbook FILE.xlsx|FILE.xltx\n";
    return 2;
  }
  // The file is kept where the test asks for it instead of going to an application.
  const auto target = std::filesystem::absolute(argv[1]);
  FakeSpreadsheetDesktop desktop(true);
  desktop.takesTemplate = target.extension() == ".xltx";
  desktop.onOpen = [&](const std::filesystem::path& file) {
    std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
  };
  RecordingLog log;
  sheet::xlsx::InProcessAutomation automation(desktop, {}, sheet::xlsx::WriteXlsx, log);
  auto application = automation.CreateApplication();
  auto sheet = application->Workbooks()->Add()->Worksheets(1);

  bool ok = true;
  for (const char* address : {"A1:I1", "A2:B2"}) {
    auto range = sheet->Range(address);
    ok = range->SetWrapText(false) && range->SetOrientation(0) && range->SetAddIndent(false) &&
         range->SetShrinkToFit(true) && range->SetMergeCells(true) && ok;
  }
  ok = sheet->SetCells(1, 1, std::string("                 10 万 1 年还款表   Varnelo软件提供")) &&
       ok;
  ok = sheet->SetCells(2, 1, std::string("月利率: 0.3675")) && ok;
  ok = sheet->SetCells(2, 4, std::string("￥8,533.73")) && ok;
  ok = sheet->SetCells(2, 8, std::string("-￥5.00")) && ok;
  ok = sheet->SetCells(2, 10, std::string("￥7.50")) && ok;
  ok = sheet->SetCells(5, 1, std::string("期数")) && ok;
  ok = sheet->SetCells(6, 2, sheet::Date{2026, 2, 28}) && ok;
  ok = sheet->SetCells(6, 3, 100000.0) && ok;
  ok = sheet->SetCells(8, 1, std::string("加粗部分和常规部分")) && ok;

  const std::pair<const char*, std::int16_t> widths[] = {{"A:A", 4}, {"B:B", 10}, {"C:C", 13}};
  for (const auto& [columns, width] : widths)
    ok = sheet->Columns(columns)->SetColumnWidth(width) && ok;
  for (const char* columns : {"C:C", "D:D", "H:H"}) {
    ok = sheet->Columns(columns)->SetNumberFormatLocal("￥#,##0.00_);[红色](￥#,##0.00)") && ok;
  }
  ok = sheet->SetCells(7, 4, std::string("￥1,032.05")) && ok;

  auto title = sheet->Range("A1:K1")->Characters(1, 60)->Font();
  ok = title->SetName("宋体") && title->SetFontStyle("加粗") && title->SetSize(20) && ok;
  auto part = sheet->Range("A8")->Characters(1, 4)->Font();
  ok = part->SetFontStyle("加粗 倾斜") && ok;

  ok = application->SetVisible(true) && ok;
  if (!ok) std::cerr << "a step of the sample failed\n";
  for (const auto& reason : log.reasons) std::cerr << reason << "\n";
  return ok ? 0 : 1;
}
