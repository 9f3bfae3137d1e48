// The workbook as a file of our own: written into a folder of its own when rendered, handed to the
// desktop's spreadsheet application when shown, and gone again where it never was.
#include "sheet/xlsx/in_process_spreadsheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_spreadsheet_desktop.h"
#include "support/recording_log.h"

namespace sheet::xlsx {
namespace {

Workbook OneCell() {
  Workbook book;
  book.sheets.emplace_back().At(1, 1).value = std::string("还款表");
  return book;
}

TEST(SpreadsheetProbe, AnswersWhetherAnApplicationIsFoundAndStartsNothing) {
  for (const bool found : {true, false}) {
    FakeSpreadsheetDesktop desktop(found);
    RecordingLog log;
    InProcessAutomation automation(desktop, WriteXlsx, log);
    EXPECT_EQ(SpreadsheetIsInstalled(automation), found);
    EXPECT_EQ(desktop.findCalls, 1);
    EXPECT_EQ(desktop.folders, 0);
    EXPECT_TRUE(desktop.opened.empty());
  }
}

TEST(InProcessApplication, WithoutAProgramIsNoneAndSaysWhy) {
  FakeSpreadsheetDesktop desktop(false);
  RecordingLog log;
  InProcessAutomation automation(desktop, WriteXlsx, log);
  EXPECT_FALSE(automation.CreateApplication());
  EXPECT_EQ(log.Codes(), std::vector{SheetError::kNoApplication});
}

class InProcessWorkbook : public testing::Test {
 protected:
  void SetUp() override {
    application = automation.CreateApplication();
    ASSERT_TRUE(application);
  }

  FakeSpreadsheetDesktop desktop{true};
  RecordingLog log;
  InProcessAutomation automation{desktop, WriteXlsx, log};
  std::unique_ptr<XlApplication> application;
};

TEST_F(InProcessWorkbook, IsHandedOverWhenShownInAFolderOfItsOwn) {
  ASSERT_TRUE(application->Render(OneCell()));
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_TRUE(application->Show());
  ASSERT_EQ(desktop.opened.size(), 1u);
  const auto first = desktop.opened.front();
  EXPECT_EQ(first.program.command, (std::vector<std::string>{"spreadsheet", "-n"}));
  EXPECT_EQ(first.file.filename(), "RepaymentSchedule.xlsx");
  EXPECT_GT(std::filesystem::file_size(first.file), 0u);

  // Shown once; a second workbook has a folder of its own, and the first stays the user's.
  EXPECT_FALSE(application->Show());
  EXPECT_EQ(desktop.opened.size(), 1u);
  ASSERT_TRUE(application->Render(OneCell()));
  EXPECT_TRUE(application->Quit());
  EXPECT_TRUE(std::filesystem::exists(first.file));
  ASSERT_TRUE(application->Render(OneCell()));
  EXPECT_TRUE(application->Show());
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_NE(desktop.opened[1].file.parent_path(), first.file.parent_path());
  EXPECT_EQ(log.Codes(), std::vector{SheetError::kNotShown});
}

TEST(InProcessWorkbookFile, QuitBeforeItIsShownTakesItsFolderAway) {
  FakeSpreadsheetDesktop desktop(true);
  RecordingLog log;
  std::filesystem::path written;
  InProcessAutomation automation(
      desktop,
      [&](const Workbook& book, const std::filesystem::path& file, ReasonLog& reasons) {
        written = file;
        return WriteXlsx(book, file, reasons);
      },
      log);
  auto application = automation.CreateApplication();
  ASSERT_TRUE(application);
  ASSERT_TRUE(application->Render(OneCell()));
  ASSERT_TRUE(std::filesystem::exists(written));
  EXPECT_TRUE(application->Quit());
  EXPECT_FALSE(std::filesystem::exists(written.parent_path()));
  EXPECT_FALSE(application->Show());
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(InProcessWorkbook, FailsWithoutAFolder) {
  desktop.canMakeFolders = false;
  EXPECT_FALSE(application->Render(OneCell()));
  EXPECT_FALSE(application->Show());
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(log.Codes(), (std::vector{SheetError::kNoFolder, SheetError::kNotShown}));
}

TEST_F(InProcessWorkbook, WhoseApplicationDoesNotStartIsNotShown) {
  desktop.canOpen = false;
  ASSERT_TRUE(application->Render(OneCell()));
  EXPECT_FALSE(application->Show());
  EXPECT_TRUE(log.WasRefused("Handing over the workbook", SheetError::kNotOpened));
}

TEST_F(InProcessWorkbook, FailedWriteLeavesLibxlsxwritersReason) {
  // A file where the folder should be: nothing can be created inside it.
  const auto notAFolder = std::filesystem::temp_directory_path() /
                          ("loan-test-not-a-folder-" + std::to_string(std::random_device()()));
  std::ofstream(notAFolder) << "x";
  desktop.givenFolder = notAFolder;
  EXPECT_FALSE(application->Render(OneCell()));
  std::filesystem::remove(notAFolder);
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_TRUE(log.Mentions("Error creating output xlsx file"))
      << ::testing::PrintToString(log.reasons);
  EXPECT_TRUE(log.WasRefused("Handing over the workbook", SheetError::kFileNotWritten));
}

TEST(InProcessWorkbookFile, FailedWriteTakesItsHalfWrittenFolderAway) {
  FakeSpreadsheetDesktop desktop(true);
  RecordingLog log;
  std::filesystem::path begun;
  InProcessAutomation automation(
      desktop,
      [&](const Workbook&, const std::filesystem::path& file, ReasonLog&) {
        begun = file;
        std::ofstream(file) << "PK";
        return false;
      },
      log);
  auto application = automation.CreateApplication();
  ASSERT_TRUE(application);
  EXPECT_FALSE(application->Render(OneCell()));
  ASSERT_FALSE(begun.empty());
  EXPECT_FALSE(std::filesystem::exists(begun.parent_path()));
  EXPECT_TRUE(desktop.opened.empty());
}

}  // namespace
}  // namespace sheet::xlsx
