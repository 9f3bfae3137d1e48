#include "schedule/schedule_sheet.h"

#include <array>
#include <utility>

#include "calc/loan_figures.h"
#include "calc/number_reading.h"
#include "calc/number_texts.h"
#include "calc/title_line.h"
#include "schedule/calendar.h"
#include "sheet/sheet_address.h"

namespace schedule {

namespace {

constexpr int kHeadingRow = 5;
constexpr int kStartingRow = 6;
constexpr int kColumnA = 1, kColumnB = 2, kColumnC = 3, kColumnD = 4, kColumnE = 5, kColumnF = 6,
              kColumnG = 7, kColumnH = 8;
constexpr int kPaymentRow = 2;  // the payment stands in D2

constexpr std::array<const char*, 3> kMergedRanges = {"A1:I1", "A2:B2", "A3:B3"};
constexpr std::array<const char*, 8> kHeadings = {"期数",     "还款时间", "剩余本金", "利息",
                                                  "累计利息", "本金",     "累计本金", "累计还款"};
constexpr std::array<std::pair<const char*, std::int16_t>, 10> kColumnWidths = {{
    {"A:A", 4},
    {"B:B", 10},
    {"C:C", 13},
    {"D:D", 11},
    {"E:E", 13},
    {"F:F", 13},
    {"G:G", 13},
    {"H:H", 13},
    {"I:I", 13},
    {"J:J", 13},
}};
constexpr std::array<const char*, 7> kCurrencyColumns = {"C:C", "D:D", "E:E", "F:F",
                                                         "G:G", "H:H", "I:I"};
constexpr const char* kCurrencyFormat = "￥#,##0.00_);[红色](￥#,##0.00)";

}  // namespace

std::string InterestAndPrincipalAddress(int months) {
  std::string address;
  for (const bool headings : {true, false}) {
    for (const int column : {kColumnA, kColumnD, kColumnF}) {
      const sheet::CellArea area =
          headings ? sheet::CellArea{kHeadingRow, column, kHeadingRow, column}
                   : sheet::CellArea{kStartingRow + 1, column, kStartingRow + months, column};
      address += (address.empty() ? "" : ",") + sheet::AddressOf(area);
    }
  }
  return address;
}

ScheduleSheet::ScheduleSheet(sheet::XlWorksheet& worksheet, ScheduleWindow& window,
                             const calc::NumberConventions& conventions, sheet::ReasonLog& log)
    : worksheet_(worksheet), window_(window), conventions_(conventions), log_(log) {}

void ScheduleSheet::Write(int row, int column, const sheet::CellValue& value) {
  worksheet_.SetCells(row, column, value);
}

void ScheduleSheet::WriteNumber(int row, int column, std::optional<double> value,
                                const char* missing) {
  if (value) return Write(row, column, *value);
  log_.Note("Schedule: " + sheet::AddressOf({row, column, row, column}) +
            " is left out: " + missing);
}

void ScheduleSheet::WriteCurrency(int row, int column, std::optional<double> value,
                                  const char* missing) {
  if (value) return Write(row, column, calc::CurrencyText(*value, conventions_));
  WriteNumber(row, column, std::nullopt, missing);
}

std::optional<double> ScheduleSheet::FieldNumber(const std::string& text, const char* field) {
  const auto number = calc::ReadNumber(text, conventions_);
  if (!number) {
    log_.Note("Schedule: the " + std::string(field) + " \"" + text + "\" is not a number");
  }
  return number;
}

std::optional<double> ScheduleSheet::Read(int row, int column) {
  const auto value = worksheet_.Cells(row, column);
  return value ? sheet::NumericValue(*value) : std::nullopt;
}

void ScheduleSheet::MergeTitleAndSummaryCells() {
  for (const char* address : kMergedRanges) {
    const auto range = worksheet_.Range(address);
    if (!range) continue;
    range->SetWrapText(false);
    range->SetOrientation(0);
    range->SetAddIndent(false);
    range->SetShrinkToFit(true);
    range->SetMergeCells(true);
  }
}

void ScheduleSheet::WriteTitleAndSummary() {
  constexpr const char* kNoNumber = "its field holds no number";

  Write(1, kColumnA,
        std::string(17, ' ') + calc::TitleLine(window_.AmountText(), window_.TermIndex()) +
            "   Varnelo软件提供");
  Write(2, kColumnA, "月利率: " + window_.RateText());
  Write(2, kColumnC, std::string("月供金额"));
  WriteCurrency(2, kColumnD, FieldNumber(window_.PaymentText(), "payment field"), kNoNumber);
  Write(2, kColumnE, std::string("总利息"));
  WriteCurrency(2, kColumnF, FieldNumber(window_.InterestText(), "interest field"), kNoNumber);
  Write(2, kColumnG, std::string("贷款金额"));
  const auto amount = FieldNumber(window_.AmountText(), "amount field");
  WriteCurrency(2, kColumnH, amount ? std::optional(*amount * calc::kYuanPerWan) : std::nullopt,
                kNoNumber);
  Write(3, kColumnA, "年限: " + window_.TermEntryText());
  Write(3, kColumnG, std::string("总还款金额"));
  WriteCurrency(3, kColumnH, FieldNumber(window_.TotalText(), "total field"), kNoNumber);
}

void ScheduleSheet::WriteHeadings() {
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    Write(kHeadingRow, kColumnA + static_cast<int>(i), std::string(kHeadings[i]));
  }
}

void ScheduleSheet::SetColumnWidths() {
  for (const auto& [address, width] : kColumnWidths) {
    if (const auto columns = worksheet_.Columns(address)) columns->SetColumnWidth(width);
  }
}

void ScheduleSheet::SetCurrencyColumns() {
  for (const char* address : kCurrencyColumns) {
    if (const auto columns = worksheet_.Columns(address)) {
      columns->SetNumberFormatLocal(kCurrencyFormat);
    }
  }
}

void ScheduleSheet::WriteStartingRow() {
  Write(kStartingRow, kColumnA, 0.0);
  Write(kStartingRow, kColumnB, window_.Today());
  const auto amount = FieldNumber(window_.AmountText(), "amount field");
  WriteNumber(kStartingRow, kColumnC,
              amount ? std::optional(*amount * calc::kYuanPerWan) : std::nullopt,
              "the amount field holds no number");
  for (int column = kColumnD; column <= kColumnH; ++column) Write(kStartingRow, column, 0.0);
}

// Each value is computed from the cells as the sheet stores them, so the cent-rounded payment
// in D2 drives the whole table.
void ScheduleSheet::WriteMonth(int i, int k) {
  // Reads run left to right, as the formula of each column names its cells.
  const auto sum = [this](int rowA, int columnA, int rowB, int columnB) -> std::optional<double> {
    const auto a = Read(rowA, columnA);
    const auto b = Read(rowB, columnB);
    if (!a || !b) return std::nullopt;
    return *a + *b;
  };
  const auto difference = [this](int rowA, int columnA, int rowB,
                                 int columnB) -> std::optional<double> {
    const auto a = Read(rowA, columnA);
    const auto b = Read(rowB, columnB);
    if (!a || !b) return std::nullopt;
    return *a - *b;
  };

  Write(i, kColumnA, static_cast<double>(k));
  Write(i, kColumnB, AddMonths(window_.Today(), k));
  constexpr const char* kNoNumber = "a cell it is computed from holds no number";
  WriteNumber(i, kColumnC, difference(i - 1, kColumnC, i - 1, kColumnF), kNoNumber);
  const auto balance = Read(i, kColumnC);
  const auto rate = FieldNumber(window_.RateText(), "rate field");
  WriteNumber(i, kColumnD, balance && rate ? std::optional(*balance * *rate / 100) : std::nullopt,
              kNoNumber);
  WriteNumber(i, kColumnE, sum(i - 1, kColumnE, i, kColumnD), kNoNumber);
  WriteNumber(i, kColumnF, difference(kPaymentRow, kColumnD, i, kColumnD), kNoNumber);
  WriteNumber(i, kColumnG, sum(i - 1, kColumnG, i, kColumnF), kNoNumber);
  const auto payment = Read(kPaymentRow, kColumnD);
  WriteNumber(i, kColumnH, payment ? std::optional(*payment * k) : std::nullopt, kNoNumber);
}

void ScheduleSheet::WriteMonthlyRows(int months) {
  for (int k = 1; k <= months; ++k) WriteMonth(kStartingRow + k, k);
}

void ScheduleSheet::WriteClosingLines(int months) {
  const int row = kStartingRow + 1 + months;
  const std::string address = window_.MakerWebAddress();
  Write(row, kColumnA,
        std::string(16, ' ') + "此表数据仅供参考   KestmoorVarnelo软件免费提供  " + address);
  Write(row + 1, kColumnA,
        std::string(17, ' ') + "KestmoorVarnelo软件承接各类软件开发，网站开发  " + address);
}

void ScheduleSheet::SetTitleFont() {
  const auto range = worksheet_.Range("A1:K1");
  const auto characters = range ? range->Characters(1, 60) : nullptr;
  const auto font = characters ? characters->Font() : nullptr;
  if (!font) return;
  font->SetName("宋体");
  font->SetFontStyle("加粗");
  font->SetSize(20);
}

}  // namespace schedule
