#include "schedule/cell_writer.h"

#include "calc/number_reading.h"
#include "calc/number_texts.h"
#include "sheet/sheet_address.h"
#include "sheet/typed_value.h"

namespace schedule {

CellWriter::CellWriter(sheet::Sheet& sheet, std::string label,
                       const calc::NumberConventions& conventions, sheet::ReasonLog& log)
    : sheet_(sheet), label_(std::move(label)), conventions_(conventions), log_(log) {}

void CellWriter::Text(int row, int column, const std::string& text) {
  const auto typed = sheet::ReadTyped(text, conventions_);
  if (std::holds_alternative<std::monostate>(typed.value) && !sheet_.Find(row, column)) return;
  auto& cell = sheet_.At(row, column);
  cell.value = typed.value;
  if (typed.isCurrency && sheet_.NumberFormatAt(row, column).empty()) {
    cell.numberFormat = sheet::kTypedCurrencyFormat;
  }
}

void CellWriter::Number(int row, int column, double value) { sheet_.At(row, column).value = value; }

void CellWriter::Number(int row, int column, std::optional<double> value, const char* missing) {
  if (value) return Number(row, column, *value);
  LeaveOut(row, column, missing);
}

void CellWriter::Currency(int row, int column, std::optional<double> value, const char* missing) {
  if (value) return Text(row, column, calc::CurrencyText(*value, conventions_));
  LeaveOut(row, column, missing);
}

void CellWriter::Date(int row, int column, const sheet::Date& date) {
  sheet_.At(row, column).value = date;
}

std::optional<double> CellWriter::FieldNumber(const std::string& text, const char* field) {
  const auto number = calc::ReadNumber(text, conventions_);
  if (!number) {
    log_.Note(label_ + ": the " + std::string(field) + " \"" + text + "\" is not a number");
  }
  return number;
}

std::optional<double> CellWriter::NumberIn(int row, int column) const {
  const sheet::Cell* cell = sheet_.Find(row, column);
  return cell ? sheet::NumericValue(cell->value) : 0.0;
}

void CellWriter::LeaveOut(int row, int column, const char* why) {
  log_.Note(label_ + ": " + sheet::AddressOf({row, column, row, column}) + " is left out: " + why);
}

}  // namespace schedule
