#include "support/window_asker.h"

namespace {

constexpr UINT kPatience = 500;  // milliseconds
constexpr DWORD kBetweenAsks = 100;

}  // namespace

WindowAsker::WindowAsker(HWND window) : ended_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  asker_ = std::thread([this, window] {
    while (!stopping_) {
      if (answers_.asked > 0 && GetUpdateRect(window, nullptr, FALSE)) ++answers_.unpainted;
      DWORD_PTR result = 0;
      ++answers_.asked;
      if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatience, &result)) {
        ++answers_.unanswered;
      }
      InvalidateRect(window, nullptr, FALSE);
      Sleep(kBetweenAsks);
    }
    SetEvent(ended_);
  });
}

WindowAsker::~WindowAsker() {
  Stop();
  CloseHandle(ended_);
}

WindowAsker::Answers WindowAsker::Stop() {
  stopping_ = true;
  if (!asker_.joinable()) return answers_;
  // What is sent to the thread's windows is answered as PeekMessage looks; nothing posted is taken.
  MSG message;
  do {
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  } while (MsgWaitForMultipleObjects(1, &ended_, FALSE, INFINITE, QS_SENDMESSAGE) ==
           WAIT_OBJECT_0 + 1);
  asker_.join();
  return answers_;
}
