#include "sheet/local_number_format.h"

#include <gtest/gtest.h>

namespace sheet {
namespace {

struct FormatCase {
  std::string local;
  std::optional<std::string> file;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.local; }

class LocalFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(LocalFormats, BecomeTheFileForm) {
  EXPECT_EQ(FileNumberFormat(GetParam().local), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Chinese, LocalFormats,
    testing::Values(FormatCase{"￥#,##0.00_);[红色](￥#,##0.00)", "￥#,##0.00_);[Red](￥#,##0.00)"},
                    FormatCase{"G/通用格式", "General"},
                    FormatCase{"0.00;[蓝色]-0.00", "0.00;[Blue]-0.00"},
                    FormatCase{"[绿色][>100]0;[黄色]0", "[Green][>100]0;[Yellow]0"},
                    FormatCase{"[颜色10]0", "[Color10]0"},
                    FormatCase{"[洋红]0;[青色]0", "[Magenta]0;[Cyan]0"},
                    FormatCase{"[Red]0", "[Red]0"},
                    FormatCase{"yyyy\"年\"m\"月\"d\"日\"", "yyyy\"年\"m\"月\"d\"日\""},
                    FormatCase{"0.00\" [红色]\"", "0.00\" [红色]\""},
                    FormatCase{"[$￥-804]#,##0.00", "[$￥-804]#,##0.00"}, FormatCase{"@", "@"},
                    FormatCase{"", ""}, FormatCase{"[红色0.00", std::nullopt},
                    FormatCase{"0.00\"元", std::nullopt}));

}  // namespace
}  // namespace sheet
