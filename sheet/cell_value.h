#pragma once

#include <optional>
#include <string>
#include <variant>

namespace sheet {

struct Date {
  int year = 1900;
  int month = 1;
  int day = 1;
  friend bool operator==(const Date&, const Date&) = default;
};

// What a cell holds: nothing, a number, a text (UTF-8) or a date.
using CellValue = std::variant<std::monostate, double, std::string, Date>;

// A cell's value in arithmetic: empty counts as 0 and a date as its serial day number; a text is
// no number.
std::optional<double> NumericValue(const CellValue& value);

// The spreadsheet's day number of a date: 1 is 1 January 1900.
double SerialDay(const Date& date);

}  // namespace sheet
