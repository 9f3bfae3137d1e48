#include "sheet/excel/sheet_changes.h"

#include <algorithm>

namespace sheet::excel {

namespace {

constexpr std::size_t kLongestAddress = 255;
constexpr const char* kMergeCells = "MergeCells";

// Whether b continues a to the right or below, so that the two make one rectangle.
bool Continues(const CellArea& a, const CellArea& b) {
  return (a.firstRow == b.firstRow && a.lastRow == b.lastRow &&
          b.firstColumn == a.lastColumn + 1) ||
         (a.firstColumn == b.firstColumn && a.lastColumn == b.lastColumn &&
          b.firstRow == a.lastRow + 1);
}

struct Group {
  std::string member;
  ChangeValue value;
  std::vector<CellArea> areas;
};

std::vector<std::string> Addresses(const Group& group) {
  std::vector<std::string> addresses;
  const bool onePerArea = group.member == kMergeCells;
  for (const auto& area : group.areas) {
    const std::string address = RangeAddress(area);
    if (!onePerArea && !addresses.empty() &&
        addresses.back().size() + 1 + address.size() <= kLongestAddress) {
      addresses.back() += "," + address;
    } else {
      addresses.push_back(address);
    }
  }
  return addresses;
}

}  // namespace

std::string RangeAddress(const CellArea& area) {
  if (area.firstRow == 1 && area.lastRow == kMaxRow) {
    return ColumnsAddress(area.firstColumn, area.lastColumn);
  }
  return AddressOf(area);
}

bool Overlaps(const std::vector<SheetChange>& queued, const SheetChange& change) {
  return std::any_of(queued.begin(), queued.end(), [&](const SheetChange& other) {
    return other.member == change.member && other.area.Intersects(change.area);
  });
}

std::vector<JoinedChange> JoinChanges(const std::vector<SheetChange>& changes) {
  std::vector<Group> groups;
  for (const auto& change : changes) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.member == change.member && g.value == change.value;
    });
    if (group == groups.end()) {
      groups.push_back({change.member, change.value, {}});
      group = std::prev(groups.end());
    }
    auto& areas = group->areas;
    if (change.member != kMergeCells && !areas.empty() && Continues(areas.back(), change.area)) {
      areas.back().lastRow = change.area.lastRow;
      areas.back().lastColumn = change.area.lastColumn;
    } else {
      areas.push_back(change.area);
    }
  }
  std::vector<JoinedChange> joined;
  for (const auto& group : groups) joined.push_back({group.member, group.value, Addresses(group)});
  return joined;
}

}  // namespace sheet::excel
