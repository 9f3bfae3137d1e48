#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "sheet/sheet_address.h"

namespace sheet::excel {

// Each alternative goes to Excel as its own type: a Boolean, a 16- or a 32-bit integer, a double
// or a text.
using ChangeValue = std::variant<bool, std::int16_t, std::int32_t, double, std::string>;

// A property of an area of a sheet, set by the program and not yet sent: WrapText ← false on
// A1:I1, ColumnWidth ← 13 on the whole column C, Font.Bold ← true on A5:H5 (a property of the
// range's font).
struct SheetChange {
  CellArea area;
  std::string member;
  ChangeValue value;
};

// One member set to one value on several areas at once; each address names areas joined by
// commas, at most 255 characters long, as Excel takes a range's address.
struct JoinedChange {
  std::string member;
  ChangeValue value;
  std::vector<std::string> addresses;
};

// The address of an area as Excel reads it: "A1:I1", or "C:E" for whole columns.
std::string RangeAddress(const CellArea& area);

// Whether the change touches an area that a queued change of the same member touches, so that
// the order of the two matters and the queue must be sent first.
bool Overlaps(const std::vector<SheetChange>& queued, const SheetChange& change);

// Groups changes that touch no common area by member and value, in the order in which each group
// first appears, with areas side by side made one. Merging stays one area to a call: areas
// merged at once are not sure to end as each merged alone.
std::vector<JoinedChange> JoinChanges(const std::vector<SheetChange>& changes);

}  // namespace sheet::excel
