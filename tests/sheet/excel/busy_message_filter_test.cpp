#include "sheet/excel/busy_message_filter.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/recording_log.h"
#include "support/window_asker.h"

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

constexpr DWORD kGiveUp = static_cast<DWORD>(-1);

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

// COM's own wait before it tries a call again promises nothing of the window's messages: the
// filter spends each pause itself, with the window answering throughout pauses longer than an
// ask's patience, and has COM try again at once.
TEST_F(BusyMessageFilter, WaitsOutABusyExcelWithinTheCallsPatienceAnsweringTheWindow) {
  const auto patient =
      std::make_shared<Conversation>(log, BusyLimits{milliseconds(1500), milliseconds(5000)});
  const auto filter = MakeBusyMessageFilter(patient);
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  patient->busy.StartCall();
  WindowAsker asker(window);
  const ULONGLONG start = GetTickCount64();
  std::vector<DWORD> answers;
  for (DWORD answer = 0; answer != kGiveUp;) {
    answer = filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER);
    answers.push_back(answer);
  }
  const ULONGLONG waited = GetTickCount64() - start;
  const auto asked = asker.Stop();
  DestroyWindow(window);
  EXPECT_EQ(answers, (std::vector<DWORD>{0, 0, 0, 0, kGiveUp}));  // 100, 200, 400 and 800 ms
  EXPECT_GE(waited, 1500u);
  EXPECT_GT(asked.asked, 0);
  EXPECT_EQ(asked.unanswered, 0) << "of " << asked.asked;

  patient->busy.StartCall();
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), kGiveUp);
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), 0u);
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

// An Excel that was busy for the whole allowance and took the call is working again: the call
// has its own patience, and is not cancelled at the first message that comes.
TEST_F(BusyMessageFilter, LetsACallThatExcelTookWaitItsPatienceAfterTheWholeAllowanceIsSpent) {
  const auto filter = MakeBusyMessageFilter(conversation);
  conversation->busy.StartCall();
  while (conversation->busy.NextPause()) conversation->busy.StartCall();
  conversation->busy.StartCall();
  EXPECT_EQ(filter->MessagePending(nullptr, 250, PENDINGTYPE_TOPLEVEL),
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
