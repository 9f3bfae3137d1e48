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

}  // namespace
}  // namespace sheet
