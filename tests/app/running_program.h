#pragma once

// The calculator's own program started as a person starts it, and its windows found, clicked and
// closed as a person would, from another process.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

class RunningProgram {
 public:
  explicit RunningProgram(const std::wstring& program);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return process_ != nullptr; }
  // The program's visible top-level window of that title, once it shows; none when the wait ends
  // first.
  HWND WindowTitled(const std::wstring& title, std::chrono::seconds wait) const;
  // The first visible window of the program whose title starts with `start`.
  HWND WindowStartingWith(const std::wstring& start, std::chrono::seconds wait) const;
  // The program's exit code once it has ended, or none when the wait ends first.
  bool Ended(std::chrono::seconds wait, DWORD* code = nullptr) const;

 private:
  HWND FindWindow(const std::function<bool(const std::wstring&)>& fits,
                  std::chrono::seconds wait) const;

  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// Clicks with the left button at a point of the window's client area given in pixels of a screen
// of 96 dots an inch, as the mouse does.
void ClickAt(HWND window, int x, int y);

// Asks the window to close, as its close button does.
void Close(HWND window);

// Waits until `done` holds, looking again every tenth of a second; false when the wait ends first.
bool WaitFor(const std::function<bool()>& done, std::chrono::seconds wait);
