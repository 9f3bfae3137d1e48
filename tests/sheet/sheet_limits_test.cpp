#include "sheet/sheet_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace sheet {
namespace {

TEST(FitsAsSheetName, TakesWhatSpreadsheetsTake) {
  const std::vector<std::string> fitting = {
      "Sheet1", "还款图", "a'b", std::string(31, 'x'),
      "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"};
  for (const auto& name : fitting) EXPECT_TRUE(FitsAsSheetName(name)) << name;
  const std::vector<std::string> refused = {
      "", std::string(32, 'x'), "a:b", "a\\b", "a/b", "a?b", "a*b", "[a", "a]", "'a", "a'", "\xFF"};
  for (const auto& name : refused) EXPECT_FALSE(FitsAsSheetName(name)) << name;
}

// Excel holds 32,767 UTF-16 units and libxlsxwriter writes 32,767 bytes: a text of Chinese
// characters, three bytes each, reaches the second bound long before the first.
TEST(FitsInCell, TakesWhatEveryApplicationHolds) {
  const std::string han = "年";
  std::string chinese;
  for (int i = 0; i < 10922; ++i) chinese += han;
  EXPECT_TRUE(FitsInCell(std::string(32767, 'x')));
  EXPECT_TRUE(FitsInCell(chinese + "x"));
  EXPECT_FALSE(FitsInCell(std::string(32768, 'x')));
  EXPECT_FALSE(FitsInCell(chinese + han));
  EXPECT_FALSE(FitsInCell("\xFF"));
  EXPECT_TRUE(FitsInCell(""));
}

}  // namespace
}  // namespace sheet
