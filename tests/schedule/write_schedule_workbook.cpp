// Builds the schedule of 10 万 at 0.3675 for the years given, or of the amount and rate given,
// through the in-process workbook, with the figures the window shows for them (or a payment typed
// by hand into its field), and keeps its file at the path given, for readers we did not write to
// check.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <variant>

#include "calc/loan_figures.h"
#include "schedule/generate_schedule.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

int main(int argc, char* argv[]) {
  const int years = argc >= 3 && argc <= 6 ? std::atoi(argv[1]) : 0;
  if (years < 1 || years > calc::kTermCount || argc == 4) {
    std::cerr << "usage: write_schedule_workbook YEARS FILE.xlsx [AMOUNT RATE [PAYMENT]]\n";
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
  window.termIndex = years - 1;
  if (argc >= 5) {
    window.amount = argv[3];
    window.rate = argv[4];
  }
  const auto figures = calc::ComputeLoanFigures(window.amount, window.termIndex, window.rate);
  if (const auto* shown = std::get_if<calc::LoanFigures>(&figures)) {
    window.payment = argc == 6 ? argv[5] : shown->paymentDisplayText;
    window.total = shown->totalText;
    window.interest = shown->interestText;
  }
  schedule::GenerateSchedule(window, automation, {}, log);
  for (const auto& reason : log.reasons) std::cerr << reason << "\n";
  return desktop.opened.size() == 1 && log.reasons.empty() ? 0 : 1;
}
