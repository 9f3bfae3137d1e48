#pragma once

#include <gtest/gtest.h>

#include "excel_workbook_expectations.h"
#include "fake_excel.h"
#include "sheet/excel/busy_retry.h"
#include "sheet/workbook.h"
#include "support/recording_log.h"

namespace sheet::excel {

// What became of a book handed to Excel.
struct Rendering {
  bool rendered = false;
  bool shown = false;
  long calls = 0;  // into Excel, name look-ups and tries again included
};

// COM on the test's thread and the log; a book rendered through Excel as a press hands it over.
class ExcelTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Renders the book through "Excel.Application", which the test registers first, and shows it
  // where it rendered, else quits Excel.
  Rendering RenderThroughExcel(const Workbook& book, BusyLimits limits = {});

  RecordingLog log;
};

}  // namespace sheet::excel
