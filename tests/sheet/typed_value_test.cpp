#include "sheet/typed_value.h"

#include <gtest/gtest.h>

#include <string>

namespace sheet {
namespace {

struct TypedCase {
  std::string text;
  CellValue value;
  bool isCurrency;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TypedTexts : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedTexts, AreStoredAsAPersonTypingThemWouldSee) {
  const auto typed = ReadTyped(GetParam().text, {});
  EXPECT_EQ(typed.value, GetParam().value);
  EXPECT_EQ(typed.isCurrency, GetParam().isCurrency);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTexts,
    testing::Values(TypedCase{"8533.73", 8533.73, false}, TypedCase{"1,000", 1000.0, false},
                    TypedCase{"￥8,533.73", 8533.73, true}, TypedCase{"-￥5.00", -5.0, true},
                    TypedCase{"￥-5.00", -5.0, true}, TypedCase{"¥100,000.00", 100000.0, true},
                    TypedCase{"", CellValue{}, false},
                    TypedCase{"月利率: 0.3675", std::string("月利率: 0.3675"), false},
                    TypedCase{"期数", std::string("期数"), false},
                    TypedCase{"￥", std::string("￥"), false},
                    TypedCase{"5￥", std::string("5￥"), false},
                    TypedCase{"a￥5", std::string("a￥5"), false},
                    TypedCase{"=1+1", std::string("=1+1"), false}));

TEST(TypedTexts, FollowTheRegionalMinusSign) {
  const std::string minus = "\xE2\x88\x92";  // U+2212, as in Swedish
  calc::NumberConventions swedish;
  swedish.minusSign = minus;
  const auto typed = ReadTyped(minus + "￥5.00", swedish);
  EXPECT_EQ(typed.value, CellValue{-5.0});
  EXPECT_TRUE(typed.isCurrency);
}

TEST(TypedTexts, FollowTheRegionalSeparators) {
  calc::NumberConventions german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  const auto typed = ReadTyped("￥8.533,73", german);
  EXPECT_EQ(typed.value, CellValue{8533.73});
  EXPECT_TRUE(typed.isCurrency);
}

}  // namespace
}  // namespace sheet
