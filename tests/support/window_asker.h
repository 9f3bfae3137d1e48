#pragma once

// Asks a window of another thread every tenth of a second whether it answers, as Windows and other
// programs do: a message sent with SendMessageTimeout, given up after half a second, or at once
// where the window counts as hung (SMTO_ABORTIFHUNG). Each time it also lays the window open to be
// painted afresh, as a window in front of it moving away does, and looks whether it was painted
// since the time before.
#include <windows.h>

#include <atomic>
#include <thread>

class WindowAsker {
 public:
  explicit WindowAsker(HWND window);
  ~WindowAsker();
  WindowAsker(const WindowAsker&) = delete;
  WindowAsker& operator=(const WindowAsker&) = delete;

  struct Answers {
    long asked = 0;
    long unanswered = 0;
    long unpainted = 0;
  };
  // Stops asking; what the window answered until then. Called on the window's thread, it answers
  // an ask already on its way while it waits for the asking to end.
  Answers Stop();

 private:
  std::atomic<bool> stopping_{false};
  Answers answers_;
  HANDLE ended_;
  std::thread asker_;
};
