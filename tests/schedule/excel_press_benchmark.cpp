// The whole press for 30 years through Excel: the stand-in runs as a program of its own, as Excel
// does, so that every call crosses between processes.
#include <objbase.h>

#include <benchmark/benchmark.h>

#include "fake_excel.h"
#include "schedule/generate_schedule.h"
#include "sheet/excel/excel_automation.h"
#include "support/fake_schedule_window.h"
#include "support/recording_log.h"

namespace {

void PressToExcel(benchmark::State& state) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  FakeScheduleWindow window;
  window.termIndex = 29;
  window.payment = "501.35";
  window.total = "180486.64";
  window.interest = "80486.64";
  for (auto _ : state) {
    state.PauseTiming();
    // Each press finds Excel as a new instance finds it.
    const FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
    RecordingLog log;
    state.ResumeTiming();
    sheet::excel::ExcelAutomation automation({}, log);
    schedule::GenerateSchedule(window, automation, {}, log);
  }
  CoUninitialize();
}
BENCHMARK(PressToExcel)->Unit(benchmark::kMillisecond);

}  // namespace
