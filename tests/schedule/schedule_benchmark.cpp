// How long a press of the schedule button takes: the workbook built alone, for 1 to 30 years (it
// must grow linearly with the months), and the whole way from the press to the .xlsx file handed
// to the spreadsheet application for 30 years.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "desktop/freed_memory.h"
#include "schedule/generate_schedule.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/fake_spreadsheet_desktop.h"

namespace {

class SilentLog final : public sheet::ReasonLog {
 public:
  void Note(const std::string&) override {}
};

void FillSheet(benchmark::State& state) {
  FakeSpreadsheetDesktop desktop(true);
  desktop.canMakeFolders = false;  // nothing is written, so only the building counts
  SilentLog log;
  sheet::xlsx::InProcessAutomation automation(desktop, sheet::xlsx::WriteXlsx, log);
  FakeScheduleWindow window;
  window.termIndex = static_cast<int>(state.range(0)) - 1;
  for (auto _ : state) schedule::GenerateSchedule(window, automation, {}, log);
  state.SetComplexityN(state.range(0) * 12);
}
BENCHMARK(FillSheet)
    ->DenseRange(5, 30, 5)
    ->Arg(1)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void PressToHandOver(benchmark::State& state) {
  FakeSpreadsheetDesktop desktop(true);
  // One folder for every press, so that the files do not pile up while it runs.
  const auto folder = desktop.MakePrivateFolder();
  desktop.givenFolder = folder;
  SilentLog log;
  sheet::xlsx::InProcessAutomation automation(desktop, sheet::xlsx::WriteXlsx, log);
  FakeScheduleWindow window;
  window.termIndex = 29;
  window.payment = "501.35";
  for (auto _ : state) {
    schedule::GenerateSchedule(window, automation, {}, log);
    desktop.opened.clear();
  }
}
BENCHMARK(PressToHandOver)->Unit(benchmark::kMillisecond);

}  // namespace

// The process is set up as the program sets up its own at start-up.
int main(int argc, char* argv[]) {
  desktop::KeepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
