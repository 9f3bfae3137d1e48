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

// A dialog inside a hidden Excel holds a call up for ever; the filter lets it go once the call
// has waited out its patience.
TEST_F(BusyMessageFilter, CancelsACallLeftUnansweredOnceItsPatienceIsSpent) {
  const auto filter = MakeBusyMessageFilter(conversation);
  conversation->busy.StartCall();
  EXPECT_EQ(filter->MessagePending(nullptr, 0, PENDINGTYPE_TOPLEVEL),
            static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS));
  EXPECT_EQ(filter->MessagePending(nullptr, 299, PENDINGTYPE_TOPLEVEL),
            static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS));
  EXPECT_EQ(filter->MessagePending(nullptr, 300, PENDINGTYPE_TOPLEVEL),
            static_cast<DWORD>(PENDINGMSG_CANCELCALL));
}

// COM asks about an unanswered call only when a message comes; while the filter is in place,
// one does without the user.
TEST_F(BusyMessageFilter, GivesTheThreadMessagesWhileRegistered) {
  BusyMessageFilterRegistration registration(conversation);
  MSG message;
  // What waits from before does not count.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 5000, QS_POSTMESSAGE), WAIT_OBJECT_0);
  EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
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
