// How long a press of the schedule button takes: the sheet filling alone, for 1 to 30 years (it
// must grow linearly with the months), and the whole way from the press to the .xlsx file handed
// to the spreadsheet application for 30 years.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fake_schedule_window.h"
#include "generate_schedule.h"
#include "in_process_spreadsheet.h"
#include "xlsx_writer.h"

namespace {

// Hands nothing over when `writeFiles` is off, so that only the filling is measured.
class BenchmarkDesktop final : public sheet::SpreadsheetDesktop {
 public:
  explicit BenchmarkDesktop(bool writeFiles) : writeFiles_(writeFiles) {}
  ~BenchmarkDesktop() override { std::filesystem::remove_all(folder_); }

  std::optional<sheet::SpreadsheetProgram> FindProgram() override {
    return sheet::SpreadsheetProgram{{"spreadsheet"}};
  }
  std::optional<std::filesystem::path> MakePrivateFolder() override {
    if (!writeFiles_) return std::nullopt;
    std::filesystem::create_directories(folder_);
    return folder_;
  }
  bool Open(const sheet::SpreadsheetProgram&, const std::filesystem::path&) override {
    return true;
  }

 private:
  bool writeFiles_;
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / "loan-schedule-benchmark";
};

void FillSheet(benchmark::State& state) {
  BenchmarkDesktop desktop(false);
  sheet::InProcessAutomation automation(desktop, {}, sheet::WriteXlsx);
  FakeScheduleWindow window;
  window.termIndex = static_cast<int>(state.range(0)) - 1;
  for (auto _ : state) schedule::GenerateSchedule(window, automation, {});
  state.SetComplexityN(state.range(0) * 12);
}
BENCHMARK(FillSheet)
    ->DenseRange(5, 30, 5)
    ->Arg(1)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void PressToHandOver(benchmark::State& state) {
  BenchmarkDesktop desktop(true);
  sheet::InProcessAutomation automation(desktop, {}, sheet::WriteXlsx);
  FakeScheduleWindow window;
  window.termIndex = 29;
  window.payment = "501.35";
  for (auto _ : state) schedule::GenerateSchedule(window, automation, {});
}
BENCHMARK(PressToHandOver)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
