#include "sheet/excel/sheet_changes.h"

#include <gtest/gtest.h>

namespace sheet::excel {
namespace {

CellArea Area(const char* address) { return *ParseAddress(address); }

std::vector<SheetChange> MergedTitleAndSummary() {
  std::vector<SheetChange> changes;
  for (const char* address : {"A1:I1", "A2:B2", "A3:B3"}) {
    changes.push_back({Area(address), "WrapText", false});
    changes.push_back({Area(address), "Orientation", std::int16_t{0}});
    changes.push_back({Area(address), "ShrinkToFit", true});
    changes.push_back({Area(address), "MergeCells", true});
  }
  return changes;
}

TEST(SheetChanges, OneCallForEachPropertyOnAllAreasButOneMergeAnArea) {
  const auto joined = JoinChanges(MergedTitleAndSummary());
  ASSERT_EQ(joined.size(), 4u);
  const std::vector<std::string> together{"A1:I1,A2:B3"};
  EXPECT_EQ(joined[0].member, "WrapText");
  EXPECT_EQ(joined[0].addresses, together);
  EXPECT_EQ(joined[1].member, "Orientation");
  EXPECT_EQ(joined[1].value, ChangeValue{std::int16_t{0}});
  EXPECT_EQ(joined[2].addresses, together);
  EXPECT_EQ(joined[3].member, "MergeCells");
  EXPECT_EQ(joined[3].addresses, (std::vector<std::string>{"A1:I1", "A2:B2", "A3:B3"}));
}

TEST(SheetChanges, ColumnsOfOneWidthJoinSideBySide) {
  std::vector<SheetChange> changes;
  const std::pair<const char*, double> widths[] = {
      {"A:A", 4}, {"B:B", 10.5}, {"C:C", 13}, {"D:D", 11}, {"E:E", 13}, {"F:F", 13}, {"J:J", 13}};
  for (const auto& [address, width] : widths) {
    changes.push_back({*ParseColumns(address), "ColumnWidth", width});
  }
  std::vector<std::pair<double, std::vector<std::string>>> got;
  for (const auto& change : JoinChanges(changes)) {
    got.emplace_back(std::get<double>(change.value), change.addresses);
  }
  EXPECT_EQ(got, (std::vector<std::pair<double, std::vector<std::string>>>{
                     {4, {"A:A"}}, {10.5, {"B:B"}}, {13, {"C:C,E:F,J:J"}}, {11, {"D:D"}}}));
}

TEST(SheetChanges, LongAddressesAreCutWhereExcelStops) {
  std::vector<SheetChange> changes;
  for (int row = 1; row <= 200; row += 2) {
    changes.push_back({{row, 1, row, 1}, "NumberFormat", std::string("0.00")});
  }
  const auto joined = JoinChanges(changes);
  ASSERT_EQ(joined.size(), 1u);
  std::string all;
  for (const auto& address : joined[0].addresses) {
    EXPECT_LE(address.size(), 255u);
    all += (all.empty() ? "" : ",") + address;
  }
  EXPECT_GT(joined[0].addresses.size(), 1u);
  EXPECT_EQ(all.substr(0, 12), "A1,A3,A5,A7,");
  EXPECT_EQ(all.substr(all.size() - 5), ",A199");
}

TEST(SheetChanges, OnlyTheSamePropertyOnCommonCellsMustWait) {
  const std::vector<SheetChange> queued{{Area("A1:I1"), "MergeCells", true}};
  EXPECT_TRUE(Overlaps(queued, {Area("B1:C2"), "MergeCells", true}));
  EXPECT_FALSE(Overlaps(queued, {Area("A2:B2"), "MergeCells", true}));
  EXPECT_FALSE(Overlaps(queued, {Area("A1:I1"), "WrapText", false}));
  EXPECT_EQ(RangeAddress(*ParseColumns("C:I")), "C:I");
  EXPECT_EQ(RangeAddress(Area("A5:H366")), "A5:H366");
}

}  // namespace
}  // namespace sheet::excel
