// Builds the schedule of 10 万 at 0.3675 for the years given through the in-process workbook and
// keeps its file at the path given, for readers we did not write to check.
#include <filesystem>
#include <iostream>
#include <string>

#include "schedule/generate_schedule.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

int main(int argc, char* argv[]) {
  const std::string years = argc == 3 ? argv[1] : "";
  if (years != "1" && years != "30") {
    std::cerr << "usage: write_schedule_workbook 1|30 FILE.xlsx\n";
    return 2;
  }
  const auto target = std::filesystem::absolute(argv[2]);
  FakeSpreadsheetDesktop desktop(true);
  desktop.onOpen = [&](const std::filesystem::path& file) {
    std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
  };
  RecordingLog log;
  sheet::xlsx::InProcessAutomation automation(desktop, sheet::xlsx::WriteXlsx, log);
  FakeScheduleWindow window;
  if (years == "30") {
    window.termIndex = 29;
    window.payment = "501.35";
    window.total = "180486.64";
    window.interest = "80486.64";
  }
  schedule::GenerateSchedule(window, automation, {}, log);
  for (const auto& reason : log.reasons) std::cerr << reason << "\n";
  return desktop.opened.size() == 1 && log.reasons.empty() ? 0 : 1;
}
