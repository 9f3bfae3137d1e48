#include "schedule/table_page.h"

namespace schedule {

namespace {
// Through H, the last of the figures; the title and the closing lines end within it.
constexpr int kLastPrintedColumn = 8;
}  // namespace

void SetViewAndPrint(sheet::Sheet& sheet, int headingRow, int lastRow) {
  sheet.frozen = {headingRow, 0};
  sheet::PageSetup& page = sheet.page;
  page.paper = sheet::PaperSize::kA4;
  page.orientation = sheet::PageOrientation::kPortrait;
  page.fit = sheet::FitToPages{1, 0};
  page.titleRows = sheet::RowSpan{1, headingRow};
  page.centreHorizontally = true;
  page.centreFooter = "第 &P 页，共 &N 页";
  page.printArea = sheet::CellArea{1, 1, lastRow, kLastPrintedColumn};
}

}  // namespace schedule
