#include "sheet/first_available_automation.h"

#include <gtest/gtest.h>

#include "support/fake_automation.h"

namespace sheet {
namespace {

TEST(FirstAvailableAutomation, TakesTheFirstApplicationThatIsThere) {
  FakeAutomation missing(false);
  FakeAutomation present(true);
  FirstAvailableAutomation choice({&missing, &present});
  EXPECT_TRUE(SpreadsheetIsInstalled(choice));
  EXPECT_EQ(present.created, 0);
  EXPECT_TRUE(choice.CreateApplication());
  EXPECT_EQ(missing.created, 0);
  EXPECT_EQ(present.created, 1);
}

// Registered, so the probe finds it, but its creation fails at the press.
class RegisteredButFailing final : public XlAutomation {
 public:
  bool CanCreateApplication() override { return true; }
  std::unique_ptr<XlApplication> CreateApplication() override {
    ++created;
    return nullptr;
  }
  int created = 0;
};

TEST(FirstAvailableAutomation, AFailedCreationFallsThroughToTheNextApplication) {
  RegisteredButFailing failing;
  FakeAutomation missing(false);
  FakeAutomation present(true);
  FirstAvailableAutomation choice({&failing, &missing, &present});
  EXPECT_TRUE(choice.CreateApplication());
  EXPECT_EQ(failing.created, 1);
  EXPECT_EQ(missing.created, 0);
  EXPECT_EQ(present.created, 1);

  FirstAvailableAutomation onlyFailing({&failing});
  EXPECT_TRUE(SpreadsheetIsInstalled(onlyFailing));
  EXPECT_FALSE(onlyFailing.CreateApplication());
}

// Excel that starts but cannot work makes way for the workbook file, and each press starts with
// Excel again.
TEST(FirstAvailableAutomation, TheNextApplicationComesFromTheChoicesBehindTheLastOneMade) {
  FakeAutomation missing(false);
  FakeAutomation excel(true);
  FakeAutomation workbookFile(true);
  FirstAvailableAutomation choice({&missing, &excel, &workbookFile});
  EXPECT_TRUE(choice.CreateApplication());
  EXPECT_TRUE(choice.CreateNextApplication());
  EXPECT_EQ(excel.created, 1);
  EXPECT_EQ(workbookFile.created, 1);
  EXPECT_FALSE(choice.CreateNextApplication());
  EXPECT_EQ(workbookFile.created, 1);

  EXPECT_TRUE(choice.CreateApplication());
  EXPECT_EQ(excel.created, 2);
  EXPECT_EQ(missing.created, 0);
}

TEST(FirstAvailableAutomation, WithoutAnyThereIsNone) {
  FakeAutomation missing(false);
  FirstAvailableAutomation choice({&missing});
  EXPECT_FALSE(SpreadsheetIsInstalled(choice));
  EXPECT_FALSE(choice.CreateApplication());
  EXPECT_FALSE(SpreadsheetIsInstalled(
      *std::make_unique<FirstAvailableAutomation>(std::vector<XlAutomation*>{})));
}

}  // namespace
}  // namespace sheet
