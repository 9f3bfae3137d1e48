#include "sheet/excel/busy_message_filter.h"

#include <gtest/gtest.h>

#include "support/recording_log.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

class BusyMessageFilter : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }

  RecordingLog log;
  std::shared_ptr<Conversation> conversation =
      std::make_shared<Conversation>(log, BusyLimits{milliseconds(300), milliseconds(1000)});
};

TEST_F(BusyMessageFilter, WaitsOutABusyExcelWithinTheCallsPatience) {
  const auto filter = MakeBusyMessageFilter(conversation);
  conversation->busy.StartCall();
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), 100u);
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 100, SERVERCALL_RETRYLATER), 200u);
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 300, SERVERCALL_RETRYLATER), static_cast<DWORD>(-1));
  conversation->busy.StartCall();
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), static_cast<DWORD>(-1));
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), 100u);
}

TEST_F(BusyMessageFilter, IsInPlaceWhileRegisteredAndThenTheFormerIsBack) {
  const auto former = MakeBusyMessageFilter(conversation);
  IMessageFilter* before = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoRegisterMessageFilter(former.get(), &before)));
  {
    BusyMessageFilterRegistration registration(conversation);
    IMessageFilter* current = nullptr;
    CoRegisterMessageFilter(nullptr, &current);
    EXPECT_NE(current, former.get());
    EXPECT_NE(current, nullptr);
    CoRegisterMessageFilter(current, nullptr);
    if (current) current->Release();
  }
  IMessageFilter* after = nullptr;
  CoRegisterMessageFilter(before, &after);
  EXPECT_EQ(after, former.get());
  if (after) after->Release();
  if (before) before->Release();
}

}  // namespace
}  // namespace sheet::excel
