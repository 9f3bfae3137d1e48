#include "excel_test_fixture.h"

#include "sheet/excel/excel_automation.h"

namespace sheet::excel {

void ExcelTest::SetUp() {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
}

void ExcelTest::TearDown() { CoUninitialize(); }

Rendering ExcelTest::RenderThroughExcel(const Workbook& book, BusyLimits limits) {
  ExcelAutomation excel(log, L"Excel.Application", limits);
  Rendering rendering;
  if (auto application = excel.CreateApplication()) {
    rendering.rendered = application->Render(book);
    rendering.shown = rendering.rendered && application->Show();
    if (!rendering.shown) application->Quit();
  }
  rendering.calls = excel.Calls();
  return rendering;
}

}  // namespace sheet::excel
