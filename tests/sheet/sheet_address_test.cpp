#include "sheet/sheet_address.h"

#include <gtest/gtest.h>

namespace sheet {
namespace {

struct AddressCase {
  std::string address;
  std::optional<CellArea> area;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.address; }

class Addresses : public testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, ReadAsCellAreas) { EXPECT_EQ(ParseAddress(GetParam().address), GetParam().area); }

INSTANTIATE_TEST_SUITE_P(
    Forms, Addresses,
    testing::Values(
        AddressCase{"A1", CellArea{1, 1, 1, 1}}, AddressCase{"A1:I1", CellArea{1, 1, 1, 9}},
        AddressCase{"A2:B2", CellArea{2, 1, 2, 2}}, AddressCase{"b3:a2", CellArea{2, 1, 3, 2}},
        AddressCase{"A1:K1", CellArea{1, 1, 1, 11}}, AddressCase{"C:C", CellArea{1, 3, kMaxRow, 3}},
        AddressCase{"A:J", CellArea{1, 1, kMaxRow, 10}},
        AddressCase{"XFD1048576", CellArea{kMaxRow, kMaxColumn, kMaxRow, kMaxColumn}},
        AddressCase{"", std::nullopt}, AddressCase{"A", std::nullopt},
        AddressCase{"1", std::nullopt}, AddressCase{"A0", std::nullopt},
        AddressCase{"A1:", std::nullopt}, AddressCase{"A:1", std::nullopt},
        AddressCase{"XFE1", std::nullopt}, AddressCase{"A1048577", std::nullopt},
        AddressCase{"A1 ", std::nullopt}, AddressCase{"A1:B2:C3", std::nullopt}));

TEST(ParseAreas, ReadsAreasJoinedByCommas) {
  EXPECT_EQ(ParseAreas("A5,D5,A7:A18,D7:D18"),
            (std::vector<CellArea>{{5, 1, 5, 1}, {5, 4, 5, 4}, {7, 1, 18, 1}, {7, 4, 18, 4}}));
  EXPECT_EQ(ParseAreas("C:C"), (std::vector<CellArea>{{1, 3, kMaxRow, 3}}));
  for (const char* bad : {"", ",", "A1,", ",A1", "A1,,B2", "A1;B2", "A1, B2", "A1,B0"}) {
    EXPECT_EQ(ParseAreas(bad), std::nullopt) << bad;
  }
}

TEST(AddressOf, NamesColumnsBeyondZ) {
  EXPECT_EQ(AddressOf({1, 27, 1, 27}), "AA1");
  EXPECT_EQ(AddressOf({2, 26, 9, 52}), "Z2:AZ9");
  EXPECT_EQ(AddressOf({kMaxRow, kMaxColumn, kMaxRow, kMaxColumn}), "XFD1048576");
}

TEST(FixedAddressOf, FixesTheColumnAndRowOfEachCorner) {
  EXPECT_EQ(FixedAddressOf({2, 26, 9, 52}), "$Z$2:$AZ$9");
  EXPECT_EQ(FixedAddressOf({8, 2, 8, 2}), "$B$8");
}

TEST(ColumnsAddress, NamesWholeColumns) {
  EXPECT_EQ(ColumnsAddress(3, 9), "C:I");
  EXPECT_EQ(ColumnsAddress(27, 27), "AA:AA");
}

}  // namespace
}  // namespace sheet
