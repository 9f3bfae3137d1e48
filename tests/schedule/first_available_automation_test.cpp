#include "first_available_automation.h"

#include <gtest/gtest.h>

#include "fake_spreadsheet_desktop.h"
#include "in_process_spreadsheet.h"

namespace sheet {
namespace {

WorkbookWriter NoFile() {
  return [](const WorkbookData&, const std::filesystem::path&) { return true; };
}

TEST(FirstAvailableAutomation, TakesTheFirstApplicationThatIsThere) {
  FakeSpreadsheetDesktop missing(false);
  FakeSpreadsheetDesktop present(true);
  InProcessAutomation first(missing, {}, NoFile());
  InProcessAutomation second(present, {}, NoFile());
  FirstAvailableAutomation choice({&first, &second});
  EXPECT_TRUE(IsEXCELInstalled(choice));
  auto application = choice.CreateApplication();
  ASSERT_TRUE(application);
  application->Workbooks()->Add();
  application->SetVisible(true);
  EXPECT_TRUE(missing.opened.empty());
  EXPECT_EQ(present.opened.size(), 1u);
}

TEST(FirstAvailableAutomation, WithoutAnyThereIsNone) {
  FakeSpreadsheetDesktop missing(false);
  InProcessAutomation only(missing, {}, NoFile());
  FirstAvailableAutomation choice({&only});
  EXPECT_FALSE(IsEXCELInstalled(choice));
  EXPECT_FALSE(choice.CreateApplication());
  EXPECT_FALSE(
      IsEXCELInstalled(*std::make_unique<FirstAvailableAutomation>(std::vector<XlAutomation*>{})));
}

}  // namespace
}  // namespace sheet
