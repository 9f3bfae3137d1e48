#include "sheet/cell_value.h"

#include <chrono>

namespace sheet {

double SerialDay(const Date& date) {
  using namespace std::chrono;
  // Day 0 falls on 30 December 1899 for every date after February 1900, the spreadsheet
  // counting a 29 February 1900 that never was.
  const sys_days day =
      year{date.year} / month{static_cast<unsigned>(date.month)} / static_cast<unsigned>(date.day);
  const sys_days epoch = year{1899} / December / 30;
  return static_cast<double>((day - epoch).count());
}

std::optional<double> NumericValue(const CellValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return 0.0;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* date = std::get_if<Date>(&value)) return SerialDay(*date);
  return std::nullopt;
}

}  // namespace sheet
