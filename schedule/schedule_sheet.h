#pragma once

#include <string>

#include "calc/number_conventions.h"
#include "schedule/schedule_window.h"
#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"

// The repayment schedule sheet: a merged title, a summary of the window's figures, column
// headings, a starting row, a row per month computed by reading back the sheet's own cells, and
// two closing lines. Each write is a step of its own: one that fails, or whose input does not
// read as a number, is passed over with its reason in the log, and the rest goes on.
namespace schedule {

// Where the headings and the monthly figures of interest and principal stand, with the month
// numbers of column A before them: "A5,D5,F5,A7:A18,D7:D18,F7:F18" for 12 months.
std::string InterestAndPrincipalAddress(int months);

class ScheduleSheet {
 public:
  ScheduleSheet(sheet::XlWorksheet& worksheet, ScheduleWindow& window,
                const calc::NumberConventions& conventions, sheet::ReasonLog& log);

  void MergeTitleAndSummaryCells();
  void WriteTitleAndSummary();
  void WriteHeadings();
  void SetColumnWidths();
  void SetCurrencyColumns();
  void WriteStartingRow();
  // The monthly rows 7 to months + 6; the closing lines stand below them.
  void WriteMonthlyRows(int months);
  void WriteClosingLines(int months);
  void SetTitleFont();

 private:
  void Write(int row, int column, const sheet::CellValue& value);
  // Leaves the cell out, saying why, when there is no value.
  void WriteNumber(int row, int column, std::optional<double> value, const char* missing);
  void WriteCurrency(int row, int column, std::optional<double> value, const char* missing);
  std::optional<double> FieldNumber(const std::string& text, const char* field);
  std::optional<double> Read(int row, int column);
  void WriteMonth(int row, int k);

  sheet::XlWorksheet& worksheet_;
  ScheduleWindow& window_;
  const calc::NumberConventions& conventions_;
  sheet::ReasonLog& log_;
};

}  // namespace schedule
