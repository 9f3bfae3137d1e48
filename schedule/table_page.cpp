#include "schedule/table_page.h"

namespace schedule {

namespace {
// Through H, the last of the figures; the title and the closing lines end within it.
constexpr int kLastPrintedColumn = 8;
}  // namespace

sheet::PageSetup PagesOfMonths(sheet::RowSpan titleRows, sheet::CellArea printArea) {
  sheet::PageSetup page;
  page.paper = sheet::PaperSize::kA4;
  page.orientation = sheet::PageOrientation::kPortrait;
  page.fit = sheet::FitToPages{1, 0};
  page.titleRows = titleRows;
  page.centreHorizontally = true;
  page.centreFooter = "第 &P 页，共 &N 页";
  page.printArea = printArea;
  return page;
}

void SetViewAndPrint(sheet::Sheet& sheet, int headingRow, int lastRow) {
  sheet.frozen = {headingRow, 0};
  sheet.page = PagesOfMonths(sheet::RowSpan{1, headingRow},
                             sheet::CellArea{1, 1, lastRow, kLastPrintedColumn});
}

}  // namespace schedule
