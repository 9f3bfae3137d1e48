// What the asker counts must be the window's doing: an ask on its way when the asker is stopped on
// the window's thread is answered there, not counted as a window that does not answer.
#include "support/window_asker.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowAsker, AnAskOnItsWayWhenStoppedIsAnswered) {
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  WindowAsker asker(window);
  // The first ask goes at once and waits on this thread, which does not look at its messages.
  Sleep(100);
  const WindowAsker::Answers answers = asker.Stop();
  DestroyWindow(window);
  EXPECT_GE(answers.asked, 1);
  EXPECT_EQ(answers.unanswered, 0);
}

}  // namespace
