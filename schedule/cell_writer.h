#pragma once

#include <optional>
#include <string>

#include "calc/number_conventions.h"
#include "sheet/reason_log.h"
#include "sheet/workbook.h"

namespace schedule {

// Fills a sheet's cells as a person typing into them would: a text that reads as a number, with
// the desktop's conventions, is stored as that number, and one that reads as an amount of yuan
// (￥8,533.73) as that amount in a currency format where its column has no format of its own. A
// figure that is not there leaves its cell out, with the reason in the log under the sheet's label.
class CellWriter {
 public:
  CellWriter(sheet::Sheet& sheet, std::string label, const calc::NumberConventions& conventions,
             sheet::ReasonLog& log);

  void Text(int row, int column, const std::string& text);
  void Number(int row, int column, double value);
  void Number(int row, int column, std::optional<double> value, const char* missing);
  // The value written as ￥#,##0.00 and typed in.
  void Currency(int row, int column, std::optional<double> value, const char* missing);
  void Date(int row, int column, const sheet::Date& date);
  // The number a field's text reads as; none, with the reason in the log, where it reads as none.
  std::optional<double> FieldNumber(const std::string& text, const char* field);
  // What a cell holds, as arithmetic reads it: empty counts as 0, a text as no number.
  std::optional<double> NumberIn(int row, int column) const;

 private:
  void LeaveOut(int row, int column, const char* why);

  sheet::Sheet& sheet_;
  std::string label_;
  const calc::NumberConventions& conventions_;
  sheet::ReasonLog& log_;
};

}  // namespace schedule
