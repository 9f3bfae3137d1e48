// Books made by hand rendered through Excel's route against the stand-in, in its own process: each
// property of a cell, a column, a sheet and a page ends in Excel as the book has it; a part that
// Excel refuses is left out with its reason and the rest stands whole; and an Excel that gives no
// sheet or does not take every cell is told so and quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "excel_test_fixture.h"
#include "hand_built_books.h"

namespace sheet::excel {
namespace {

struct Book {
  const char* name;
  std::function<Workbook()> make;
};

void PrintTo(const Book& book, std::ostream* os) { *os << book.name; }

class EachProperty : public ExcelTest, public testing::WithParamInterface<Book> {};

TEST_P(EachProperty, EndsInExcelAsTheBookHasIt) {
  const Workbook book = GetParam().make();
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  ASSERT_TRUE(fake.Running());
  const Rendering rendering = RenderThroughExcel(book);
  EXPECT_TRUE(rendering.rendered);
  EXPECT_TRUE(rendering.shown);
  const FakeExcelRecord record = fake.Record();
  ExpectSameSheets(record, book);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

INSTANTIATE_TEST_SUITE_P(
    HandBuilt, EachProperty,
    testing::Values(Book{"ValuesOfEveryKind", ValuesOfEveryKind}, Book{"Formulas", Formulas},
                    Book{"NumberFormats", NumberFormats},
                    Book{"MergesAndAlignment", MergesAndAlignment},
                    Book{"ColumnWidths", ColumnWidths}, Book{"Fonts", Fonts},
                    Book{"FontRuns", FontRuns}, Book{"Fills", Fills}, Book{"Notes", Notes},
                    Book{"Lists", Lists}, Book{"PageSetUp", PageSetUp},
                    Book{"FrozenPanes", FrozenPanesOnly},
                    Book{"TableAndChart", [] { return TableAndChart(12); }}),
    [](const testing::TestParamInfo<Book>& book) { return std::string(book.param.name); });

// Where the list separator of the user's settings is a semicolon, Excel parts a list by it.
TEST_F(ExcelTest, ListsArePartedByExcelsOwnListSeparator) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::English);
  fake.SetListSeparator(";");
  const Workbook book = Lists();
  EXPECT_TRUE(RenderThroughExcel(book).shown);
  ExpectSameSheets(fake.Record(), book);
  EXPECT_TRUE(log.reasons.empty()) << testing::PrintToString(log.reasons);
}

TEST_F(ExcelTest, AListThatExcelsSeparatorCannotPartIsLeftOutAndTheRestStands) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::English);
  fake.SetListSeparator(";");
  Workbook book = Lists();
  book.sheets[0].validations[1].choices.push_back("a;b");
  EXPECT_TRUE(RenderThroughExcel(book).shown);
  book.sheets[0].validations.pop_back();
  ExpectSameSheets(fake.Record(), book);
  EXPECT_EQ(log.reasons,
            std::vector<std::string>{"Excel: Sheet1!D2 list: " +
                                     std::string(SheetErrorText(SheetError::kNoChoices))});
}

// Excel 2007 has no PrintCommunication; it takes the page set-up one call at a time.
TEST_F(ExcelTest, AnExcelWithoutPrintCommunicationTakesThePageSetUpAllTheSame) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  fake.WithoutPrintCommunication();
  const Workbook book = TableAndChart(12);
  const Rendering rendering = RenderThroughExcel(book);
  EXPECT_TRUE(rendering.shown);
  const FakeExcelRecord record = fake.Record();
  ExpectSameSheets(record, book);
  EXPECT_EQ(record.liveObjects, 0);
}

TEST_F(ExcelTest, PrintCommunicationIsOffOnlyAroundThePageSetUps) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  EXPECT_TRUE(RenderThroughExcel(TableAndChart(12)).shown);
  const auto record = fake.Record();
  const auto& calls = record.invoked;
  const auto off = std::find(calls.begin(), calls.end(), "PrintCommunication");
  const auto on = std::find(std::next(off), calls.end(), "PrintCommunication");
  ASSERT_NE(on, calls.end());
  EXPECT_EQ(std::count(off, on, "PageSetup"), 2);
  EXPECT_EQ(std::count(calls.begin(), off, "PageSetup"), 0);
  EXPECT_EQ(std::count(on, calls.end(), "PageSetup"), 0);
}

// A part that Excel refuses, and what the book then has in Excel.
struct RefusedPart {
  const char* member;
  std::function<void(Workbook&)> leftOut;
};

void PrintTo(const RefusedPart& part, std::ostream* os) { *os << part.member; }

class RefusedParts : public ExcelTest, public testing::WithParamInterface<RefusedPart> {};

TEST_P(RefusedParts, AreLeftOutWithTheirReasonAndTheRestStandsWhole) {
  FakeExcel fake(L"Excel.Application", FakeLanguage::Chinese);
  fake.Fail(GetParam().member);
  Workbook book = TableAndChart(12);
  book.sheets[0].page.paper = PaperSize::kA4;
  book.sheets[0].At(2, 4).note = "月供";
  book.sheets[0].At(2, 4).fill = 0xFFFF00;
  book.sheets[0].validations.push_back({{3, 2, 3, 2}, {"是", "否"}});
  const Rendering rendering = RenderThroughExcel(book);
  EXPECT_TRUE(rendering.rendered);
  EXPECT_TRUE(rendering.shown);
  GetParam().leftOut(book);
  const FakeExcelRecord record = fake.Record();
  ExpectSameSheets(record, book);
  EXPECT_TRUE(log.Mentions("Excel: " + std::string(GetParam().member) + " failed"))
      << testing::PrintToString(log.reasons);
  EXPECT_EQ(record.visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(record.liveObjects, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Members, RefusedParts,
    testing::Values(
        // A paper that the printer lacks fails that property alone.
        RefusedPart{"PaperSize",
                    [](Workbook& book) { book.sheets[0].page.paper = PaperSize::kDefault; }},
        RefusedPart{"PrintTitleRows",
                    [](Workbook& book) { book.sheets[0].page.titleRows.reset(); }},
        RefusedPart{"Windows",
                    [](Workbook& book) {
                      for (auto& sheet : book.sheets) sheet.frozen = {};
                    }},
        RefusedPart{"ChartObjects", [](Workbook& book) { book.sheets[1].charts.clear(); }},
        RefusedPart{"AddComment", [](Workbook& book) { book.sheets[0].At(2, 4).note.clear(); }},
        RefusedPart{"Interior", [](Workbook& book) { book.sheets[0].At(2, 4).fill.reset(); }},
        RefusedPart{"Font",
                    [](Workbook& book) {
                      for (auto& [place, cell] : book.sheets[0].cells) cell.font = {};
                    }},
        RefusedPart{"Validation", [](Workbook& book) { book.sheets[0].validations.clear(); }},
        RefusedPart{"International", [](Workbook& book) { book.sheets[0].validations.clear(); }}),
    [](const testing::TestParamInfo<RefusedPart>& part) { return std::string(part.param.member); });

}  // namespace
}  // namespace sheet::excel
