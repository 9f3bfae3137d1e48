// The file's rows as the sheet holds them, whether libxlsxwriter writes them row by row (in
// constant memory, where every merge lies in one row) or keeps them all until the end.
#include "sheet/xlsx/xlsx_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/recording_log.h"
#include "written_package.h"

namespace sheet::xlsx {
namespace {

struct MergeCase {
  const char* name;
  CellArea merge;
  const char* stringKind;  // how the texts are kept: inline where written row by row
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class RowOrder : public WrittenPackage<MergeCase> {};

TEST_P(RowOrder, EveryCellAndMergeReachesTheFile) {
  Workbook book;
  Sheet& sheet = book.sheets.emplace_back();
  sheet.merges.push_back(GetParam().merge);
  sheet.merges.push_back({1, 1, 1, 3});
  for (int row = 1; row <= 5; ++row) {
    sheet.At(row, 1).value = std::string("row ") + std::to_string(row);
    sheet.At(row, 5).value = row * 1.5;
  }
  sheet.At(1, 1).fontRuns.push_back({1, 5, {std::nullopt, true, std::nullopt, 20.0}});
  RecordingLog log;
  ASSERT_TRUE(WriteXlsx(book, file, log)) << testing::PrintToString(log.reasons);

  const std::string xml = ReadPart(file, "xl/worksheets/sheet1.xml");
  for (int row = 1; row <= 5; ++row) {
    EXPECT_NE(xml.find("<c r=\"A" + std::to_string(row) + "\""), std::string::npos) << row;
    EXPECT_NE(xml.find("<c r=\"E" + std::to_string(row) + "\""), std::string::npos) << row;
  }
  EXPECT_NE(xml.find("<mergeCell ref=\"A1:C1\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<mergeCell ref=\"" + AddressOf(GetParam().merge) + "\"/>"),
            std::string::npos);
  EXPECT_NE(xml.find("<row r=\"1\""), std::string::npos);
  EXPECT_NE(xml.find("ht=\"27.75\""), std::string::npos);  // the 20-point title's row
  EXPECT_NE(xml.find(std::string("t=\"") + GetParam().stringKind + "\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Merges, RowOrder,
                         testing::Values(MergeCase{"OneRow", {3, 2, 3, 4}, "inlineStr"},
                                         MergeCase{"TwoRows", {3, 2, 4, 3}, "s"}),
                         [](const testing::TestParamInfo<MergeCase>& row) {
                           return std::string(row.param.name);
                         });

// libxlsxwriter measures a text of several fonts with its markup: one that fits a cell but not so
// keeps its words in the cell's font, and a text it refuses altogether leaves its cell out; the
// rest of the file is written either way.
class RefusedTexts : public WrittenPackage<int> {};

TEST_F(RefusedTexts, CostTheirFontsOrTheirCellButNotTheFile) {
  Workbook book;
  Sheet& sheet = book.sheets.emplace_back();
  const std::string title = std::string(32740, ' ') + "还款表";
  sheet.At(1, 1).value = title;
  sheet.At(1, 1).fontRuns.push_back({1, 60, {"宋体", true, false, 20.0}});
  sheet.At(2, 1).value = std::string(32768, 'x');
  sheet.At(3, 1).value = 8533.73;
  RecordingLog log;
  ASSERT_TRUE(WriteXlsx(book, file, log)) << testing::PrintToString(log.reasons);
  const std::string xml = ReadPart(file, "xl/worksheets/sheet1.xml");
  EXPECT_NE(xml.find("还款表</t>"), std::string::npos);
  EXPECT_EQ(xml.find("<c r=\"A2\""), std::string::npos);
  EXPECT_NE(xml.find("<v>8533.73</v>"), std::string::npos);
  EXPECT_TRUE(log.Mentions("Writing the fonts of parts of cell A1 of sheet Sheet1"));
  EXPECT_TRUE(log.Mentions("Writing cell A2 of sheet Sheet1"));
}

}  // namespace
}  // namespace sheet::xlsx
