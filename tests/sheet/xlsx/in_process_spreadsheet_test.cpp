#include "sheet/xlsx/in_process_spreadsheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <functional>
#include <random>

#include "sheet/sheet_address.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace sheet::xlsx {
namespace {

TEST(SpreadsheetProbe, AnswersWhetherAnApplicationIsFoundAndStartsNothing) {
  for (const bool found : {true, false}) {
    FakeSpreadsheetDesktop desktop(found);
    RecordingLog log;
    InProcessAutomation automation(desktop, {}, WriteXlsx, log);
    EXPECT_EQ(SpreadsheetIsInstalled(automation), found);
    EXPECT_EQ(desktop.findCalls, 1);
    EXPECT_EQ(desktop.folders, 0);
    EXPECT_TRUE(desktop.opened.empty());
  }
}

class InProcessSheet : public testing::Test {
 protected:
  void SetUp() override {
    application = automation.CreateApplication();
    ASSERT_TRUE(application);
    auto workbooks = application->Workbooks();
    ASSERT_TRUE(workbooks);
    auto workbook = workbooks->Add();
    ASSERT_TRUE(workbook);
    worksheet = workbook->Worksheets(1);
    ASSERT_TRUE(worksheet);
  }

  FakeSpreadsheetDesktop desktop{true};
  RecordingLog log;
  InProcessAutomation automation{desktop, {}, WriteXlsx, log};
  std::unique_ptr<XlApplication> application;
  std::unique_ptr<XlWorksheet> worksheet;
};

struct StoredCase {
  const char* name;
  CellValue written;
  CellValue read;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredValues : public InProcessSheet, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, ReadBackAsTheSpreadsheetStoresThem) {
  ASSERT_TRUE(worksheet->SetCells(3, 4, GetParam().written));
  EXPECT_EQ(worksheet->Cells(3, 4), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValues,
    testing::Values(StoredCase{"Number", 8533.73, 8533.73},
                    StoredCase{"Text", std::string("期数"), std::string("期数")},
                    StoredCase{"Date", Date{2026, 2, 28}, Date{2026, 2, 28}},
                    StoredCase{"CurrencyText", std::string("￥8,533.73"), 8533.73},
                    StoredCase{"NumberText", std::string("100000"), 100000.0},
                    StoredCase{"EmptyText", std::string(), CellValue{}}),
    [](const testing::TestParamInfo<StoredCase>& row) { return std::string(row.param.name); });

TEST_F(InProcessSheet, EmptyCellsReadAsEmptyAndCountAsZero) {
  const auto value = worksheet->Cells(100, 3);
  ASSERT_TRUE(value);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*value));
  EXPECT_EQ(NumericValue(*value), 0.0);
  EXPECT_EQ(NumericValue(std::string("期数")), std::nullopt);
}

TEST_F(InProcessSheet, RefusesWhatASpreadsheetCannotHoldAndKeepsTheOldValue) {
  ASSERT_TRUE(worksheet->SetCells(1, 1, 5.0));
  EXPECT_FALSE(worksheet->SetCells(1, 1, std::string(32768, 'x')));
  EXPECT_FALSE(worksheet->SetCells(1, 1, std::string("\xFF\xFE")));
  EXPECT_EQ(worksheet->Cells(1, 1), CellValue{5.0});
  EXPECT_TRUE(worksheet->SetCells(1, 1, std::string(32767, 'x')));

  EXPECT_FALSE(worksheet->SetCells(0, 1, 1.0));
  EXPECT_FALSE(worksheet->SetCells(1, kMaxColumn + 1, 1.0));
  EXPECT_FALSE(worksheet->SetCells(kMaxRow + 1, 1, 1.0));
  EXPECT_FALSE(worksheet->Cells(0, 0));
}

TEST_F(InProcessSheet, RefusesBadAddressesAndArguments) {
  EXPECT_FALSE(worksheet->Range("A0"));
  EXPECT_FALSE(worksheet->Columns("A1"));
  EXPECT_FALSE(worksheet->Columns("nonsense"));
  auto range = worksheet->Range("A1:I1");
  ASSERT_TRUE(range);
  EXPECT_FALSE(range->SetOrientation(91));
  EXPECT_TRUE(range->SetOrientation(0));
  EXPECT_FALSE(range->Characters(0, 60));
  EXPECT_FALSE(range->Characters(1, -1));

  auto columns = worksheet->Columns("A:J");
  ASSERT_TRUE(columns);
  EXPECT_FALSE(columns->SetColumnWidth(-1));
  EXPECT_FALSE(columns->SetColumnWidth(256));
  EXPECT_TRUE(columns->SetColumnWidth(13));
  EXPECT_FALSE(columns->SetNumberFormatLocal("[红色0.00"));
}

TEST_F(InProcessSheet, FontTakesKnownStylesAndSizes) {
  ASSERT_TRUE(worksheet->SetCells(1, 1, std::string("还款表")));
  auto font = worksheet->Range("A1:K1")->Characters(1, 60)->Font();
  ASSERT_TRUE(font);
  for (const char* style : {"常规", "加粗", "倾斜", "加粗 倾斜", "Bold"}) {
    EXPECT_TRUE(font->SetFontStyle(style)) << style;
  }
  EXPECT_FALSE(font->SetFontStyle("粗体"));
  EXPECT_FALSE(font->SetName(""));
  EXPECT_TRUE(font->SetName("宋体"));
  EXPECT_FALSE(font->SetSize(0));
  EXPECT_FALSE(font->SetSize(410));
  EXPECT_TRUE(font->SetSize(20));
}

TEST_F(InProcessSheet, MergesMayNotOverlap) {
  EXPECT_TRUE(worksheet->Range("A1:I1")->SetMergeCells(true));
  EXPECT_TRUE(worksheet->Range("A1:I1")->SetMergeCells(true));
  EXPECT_FALSE(worksheet->Range("B1:C2")->SetMergeCells(true));
  EXPECT_TRUE(worksheet->Range("A1:I1")->SetMergeCells(false));
  EXPECT_TRUE(worksheet->Range("B1:C2")->SetMergeCells(true));
}

TEST_F(InProcessSheet, OnlyTheFirstSheetExists) {
  auto workbook = application->Workbooks()->Add();
  EXPECT_TRUE(workbook->Worksheets(1));
  EXPECT_FALSE(workbook->Worksheets(0));
  EXPECT_FALSE(workbook->Worksheets(2));
}

TEST_F(InProcessSheet, ShowingHandsEachWorkbookOverOnceInAFolderOfItsOwn) {
  ASSERT_TRUE(worksheet->SetCells(1, 1, std::string("还款表")));
  EXPECT_TRUE(application->SetVisible(false));
  EXPECT_TRUE(desktop.opened.empty());

  EXPECT_TRUE(application->SetVisible(true));
  ASSERT_EQ(desktop.opened.size(), 1u);
  const auto first = desktop.opened.front();
  EXPECT_EQ(first.program.command, (std::vector<std::string>{"spreadsheet", "-n"}));
  EXPECT_EQ(first.file.filename(), "RepaymentSchedule.xlsx");
  EXPECT_GT(std::filesystem::file_size(first.file), 0u);

  EXPECT_TRUE(application->SetVisible(true));
  EXPECT_EQ(desktop.opened.size(), 1u);

  application->Workbooks()->Add();
  EXPECT_TRUE(application->SetVisible(true));
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_NE(desktop.opened[1].file.parent_path(), first.file.parent_path());
}

TEST_F(InProcessSheet, ShowingFailsWithoutAFolder) {
  desktop.canMakeFolders = false;
  EXPECT_FALSE(application->SetVisible(true));
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_TRUE(log.Mentions("no folder for its file"));
}

TEST_F(InProcessSheet, FailedWriteOfTheWorkbookLeavesLibxlsxwritersReason) {
  // A file where the folder should be: nothing can be created inside it.
  const auto notAFolder = std::filesystem::temp_directory_path() /
                          ("loan-test-not-a-folder-" + std::to_string(std::random_device()()));
  std::ofstream(notAFolder) << "x";
  desktop.givenFolder = notAFolder;
  EXPECT_FALSE(application->SetVisible(true));
  std::filesystem::remove(notAFolder);
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_TRUE(log.Mentions("Error creating output xlsx file"))
      << ::testing::PrintToString(log.reasons);
  EXPECT_TRUE(log.Mentions("its file could not be written"));
}

TEST(InProcessWorkbookFile, FailedWriteTakesItsHalfWrittenFolderAway) {
  FakeSpreadsheetDesktop desktop(true);
  RecordingLog log;
  std::filesystem::path begun;
  InProcessAutomation automation(
      desktop, {},
      [&](const WorkbookData&, const std::filesystem::path& file, ReasonLog&) {
        begun = file;
        std::ofstream(file) << "PK";
        return false;
      },
      log);
  auto application = automation.CreateApplication();
  ASSERT_TRUE(application);
  application->Workbooks()->Add();
  EXPECT_FALSE(application->SetVisible(true));
  ASSERT_FALSE(begun.empty());
  EXPECT_FALSE(std::filesystem::exists(begun.parent_path()));
  EXPECT_TRUE(desktop.opened.empty());
}

struct Refusal {
  const char* name;
  std::function<bool(XlWorksheet&)> operation;  // true where the operation went through
  std::string reason;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refusals : public InProcessSheet, public testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, SayWhatFailedAndWhy) {
  EXPECT_FALSE(GetParam().operation(*worksheet));
  EXPECT_TRUE(log.Mentions(GetParam().reason)) << ::testing::PrintToString(log.reasons);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Refusals,
    testing::Values(Refusal{"Address", [](XlWorksheet& s) { return s.Range("A0") != nullptr; },
                            "Range(\"A0\"): not a cell address"},
                    Refusal{"Cell", [](XlWorksheet& s) { return s.SetCells(0, 1, 1.0); },
                            "Cells(0, 1): outside the sheet"},
                    Refusal{"Width",
                            [](XlWorksheet& s) {
                              const auto columns = s.Columns("A:J");
                              return columns && columns->SetColumnWidth(256);
                            },
                            "Columns(A:J).ColumnWidth 256: outside 0 to 255 characters"},
                    Refusal{"Format",
                            [](XlWorksheet& s) {
                              const auto columns = s.Columns("C:C");
                              return columns && columns->SetNumberFormatLocal("[红色0.00");
                            },
                            "a quotation or a bracket is left open"},
                    Refusal{"Style",
                            [](XlWorksheet& s) {
                              const auto range = s.Range("A1");
                              const auto characters = range ? range->Characters(1, 60) : nullptr;
                              const auto font = characters ? characters->Font() : nullptr;
                              return font && font->SetFontStyle("粗体");
                            },
                            "Font.FontStyle \"粗体\": no such style"}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST_F(InProcessSheet, ObjectsOutliveTheApplication) {
  auto range = worksheet->Range("A1");
  application.reset();
  EXPECT_TRUE(worksheet->SetCells(2, 2, 1.0));
  EXPECT_TRUE(range->SetWrapText(false));
  EXPECT_EQ(worksheet->Cells(2, 2), CellValue{1.0});
}

}  // namespace
}  // namespace sheet::xlsx
