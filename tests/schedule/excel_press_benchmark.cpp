// The whole press for 30 years through Excel, beside what COM itself costs: the stand-in runs as a
// program of its own, as Excel does, so that every call crosses between processes.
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
    sheet::excel::ExcelAutomation automation(log);
    schedule::GenerateSchedule(window, automation, {}, log);
  }
  CoUninitialize();
}
BENCHMARK(PressToExcel)->Unit(benchmark::kMillisecond);

// The floors of a press: starting the application, which COM does once a press, and one call
// across the processes, a name look-up, which a press makes 86 of.
IDispatch* StartedApplication() {
  CLSID application{};
  IDispatch* dispatch = nullptr;
  if (FAILED(CLSIDFromProgID(L"Excel.Application", &application)) ||
      FAILED(CoCreateInstance(application, nullptr, CLSCTX_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&dispatch)))) {
    return nullptr;
  }
  return dispatch;
}

void StartExcel(benchmark::State& state) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    const FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
    for (auto _ : state) {
      if (IDispatch* dispatch = StartedApplication()) dispatch->Release();
    }
  }
  CoUninitialize();
}
BENCHMARK(StartExcel)->Unit(benchmark::kMillisecond);

void CallToExcel(benchmark::State& state) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    const FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
    if (IDispatch* dispatch = StartedApplication()) {
      wchar_t name[] = L"Visible";
      LPOLESTR names[] = {name};
      DISPID id = 0;
      for (auto _ : state) dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
      dispatch->Release();
    } else {
      state.SkipWithError("the stand-in did not start");
    }
  }
  CoUninitialize();
}
BENCHMARK(CallToExcel)->Unit(benchmark::kMillisecond);

}  // namespace
