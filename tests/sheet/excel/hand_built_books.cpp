#include "hand_built_books.h"

#include <string>

namespace sheet::excel {

namespace {

CellArea Area(const char* address) { return *ParseAddress(address); }

Workbook OneSheet(Sheet sheet) { return Workbook{{std::move(sheet)}, 0}; }

}  // namespace

Workbook ValuesOfEveryKind() {
  Sheet sheet;
  sheet.At(1, 1).value = std::string("期数");
  sheet.At(1, 2).value = std::string("还款时间");
  sheet.At(1, 3).value = std::string("Remaining");
  for (int row = 2; row <= 4; ++row) {
    sheet.At(row, 1).value = static_cast<double>(row - 1);
    sheet.At(row, 2).value = Date{2026, row, 28};
    sheet.At(row, 3).value = 100000.0 / row;
  }
  sheet.At(7, 5).value = -0.000125;
  sheet.At(8, 5).value = std::string("  此表数据仅供参考  ");
  sheet.At(9, 5).value = CellValue{};
  return OneSheet(std::move(sheet));
}

Workbook Formulas() {
  Sheet sheet;
  for (int row = 1; row <= 3; ++row) {
    sheet.At(row, 1).value = 10.0 * row;
    sheet.At(row, 2).value = 0.5;
    auto& product = sheet.At(row, 3);
    product.formula = "=A" + std::to_string(row) + "*B" + std::to_string(row);
    product.value = 5.0 * row;
  }
  auto& total = sheet.At(5, 3);
  total.formula = "=ROUND(SUM(C1:C3),2)";
  total.value = 30.0;
  auto& text = sheet.At(6, 1);
  text.formula = "=\"a;b\"&TEXT(A1,\"0\")";
  text.value = std::string("a;b10");
  return OneSheet(std::move(sheet));
}

Workbook NumberFormats() {
  Sheet sheet;
  sheet.columns[3].numberFormat = "#,##0.00_);[Red](#,##0.00)";
  sheet.At(1, 1).value = 0.0375;
  sheet.At(1, 1).numberFormat = "0.00%";
  sheet.At(1, 2).value = Date{2026, 1, 31};
  sheet.At(1, 3).value = 8533.73;
  sheet.At(2, 3).value = Date{2026, 2, 28};
  sheet.At(2, 3).numberFormat = "yyyy-mm-dd";
  sheet.At(3, 3).value = -1.33;
  return OneSheet(std::move(sheet));
}

Workbook MergesAndAlignment() {
  Sheet sheet;
  sheet.At(1, 1).value = std::string("title");
  sheet.At(2, 1).value = std::string("月利率: 0.3675");
  const Alignment merged{false, 0, false, true};
  for (const char* address : {"A1:I1", "A2:B2", "A3:B3"}) {
    sheet.merges.push_back(Area(address));
    sheet.alignments.push_back({Area(address), merged});
  }
  sheet.alignments.push_back({Area("A5:C6"), Alignment{true, 45, std::nullopt, std::nullopt}});
  sheet.alignments.push_back({Area("B6:D6"), Alignment{false, -90, true, std::nullopt}});
  return OneSheet(std::move(sheet));
}

Workbook ColumnWidths() {
  Sheet sheet;
  sheet.columns[1].width = 4;
  sheet.columns[2].width = 10.5;
  for (int column = 3; column <= 10; ++column) sheet.columns[column].width = 13;
  sheet.columns[12].width = 0;
  sheet.At(1, 1).value = 1.0;
  return OneSheet(std::move(sheet));
}

Workbook Fonts() {
  Sheet sheet;
  for (int column = 1; column <= 8; ++column) {
    auto& heading = sheet.At(5, column);
    heading.value = std::string("heading ") + std::to_string(column);
    heading.font.bold = true;
  }
  auto& note = sheet.At(7, 1);
  note.value = std::string("小字");
  note.font = Font{"宋体", std::nullopt, true, 9.5};
  return OneSheet(std::move(sheet));
}

Workbook FontRuns() {
  Sheet sheet;
  auto& title = sheet.At(1, 1);
  title.value = std::string("                 10 万 1 年还款表   Varnelo软件提供");
  title.fontRuns.push_back({1, 60, Font{"宋体", true, false, 20}});
  auto& mixed = sheet.At(2, 1);
  mixed.value = std::string("bold then italic");
  mixed.font.size = 11;
  mixed.fontRuns.push_back({1, 4, Font{std::nullopt, true, std::nullopt, std::nullopt}});
  mixed.fontRuns.push_back({11, 6, Font{std::nullopt, std::nullopt, true, std::nullopt}});
  return OneSheet(std::move(sheet));
}

Workbook Fills() {
  Sheet sheet;
  const Colour colours[] = {0xFF0000, 0x00FF00, 0x123456, 0xFFFFFF};
  for (int row = 1; row <= 4; ++row) {
    auto& cell = sheet.At(row, 2);
    cell.value = static_cast<double>(row);
    cell.fill = colours[row - 1];
  }
  sheet.At(5, 2).fill = 0xFF0000;
  return OneSheet(std::move(sheet));
}

Workbook Notes() {
  Sheet sheet;
  sheet.At(2, 4).value = 8533.73;
  sheet.At(2, 4).note = "月供金额, rounded to the cent";
  sheet.At(6, 3).note = "第一行\n第二行";
  return OneSheet(std::move(sheet));
}

Workbook Lists() {
  Sheet sheet;
  sheet.At(1, 1).value = std::string("提前还款");
  sheet.validations.push_back({Area("B2:B10"), {"是", "否"}});
  sheet.validations.push_back({Area("D2"), {"减少月供", "缩短年限", "1.5"}});
  return OneSheet(std::move(sheet));
}

Workbook PageSetUp() {
  Sheet sheet;
  sheet.At(1, 1).value = 1.0;
  sheet.page.paper = PaperSize::kA4;
  sheet.page.orientation = PageOrientation::kLandscape;
  sheet.page.fit = FitToPages{1, 0};
  sheet.page.titleRows = RowSpan{5, 5};
  sheet.page.centreFooter = "第 &P 页，共 &N 页";
  sheet.page.centreHorizontally = true;
  sheet.page.printArea = Area("A1:H20");
  return OneSheet(std::move(sheet));
}

Workbook FrozenPanesOnly() {
  Sheet sheet;
  sheet.At(6, 2).value = 1.0;
  sheet.frozen = FrozenPanes{5, 1};
  return OneSheet(std::move(sheet));
}

Workbook TableAndChart(int months) {
  Sheet table;
  table.name = "还款表";
  const char* headings[] = {"期数", "还款时间", "剩余本金", "利息", "累计利息", "本金"};
  for (int column = 1; column <= 6; ++column) {
    auto& heading = table.At(5, column);
    heading.value = std::string(headings[column - 1]);
    heading.font.bold = true;
  }
  double remaining = 100000;
  for (int month = 1; month <= months; ++month) {
    const int row = 6 + month;
    const double interest = remaining * 0.003675;
    table.At(row, 1).value = static_cast<double>(month);
    table.At(row, 2).value = Date{2026 + month / 12, month % 12 + 1, 28};
    table.At(row, 3).value = remaining;
    table.At(row, 4).value = interest;
    auto& running = table.At(row, 5);
    running.formula =
        month == 1 ? "=D7" : "=E" + std::to_string(row - 1) + "+D" + std::to_string(row);
    running.value = interest;
    table.At(row, 6).value = 8533.73 - interest;
    remaining -= 8533.73 - interest;
  }
  for (int column = 3; column <= 6; ++column) table.columns[column].numberFormat = "#,##0.00";
  table.columns[2].width = 10;
  table.frozen = FrozenPanes{5, 0};
  table.page.titleRows = RowSpan{5, 5};
  table.page.fit = FitToPages{1, 0};

  Sheet chartSheet;
  chartSheet.name = "还款图";
  chartSheet.frozen = FrozenPanes{0, 2};
  chartSheet.page.orientation = PageOrientation::kLandscape;
  Chart chart;
  chart.place = {20, 15, 720, 400};
  chart.type = ChartType::kAreaStacked;
  chart.sourceSheet = 0;
  const std::string last = std::to_string(6 + months);
  chart.source = *ParseAreas("A5,D5,F5,A7:A" + last + ",D7:D" + last + ",F7:F" + last);
  chart.texts = {"10 万 还款构成", "期数", "元"};
  chartSheet.charts.push_back(chart);
  return Workbook{{std::move(table), std::move(chartSheet)}, 1};
}

}  // namespace sheet::excel
