#include "running_program.h"

#include <thread>
#include <vector>

namespace {

struct Search {
  DWORD process;
  const std::function<bool(const std::wstring&)>* fits;
  HWND found;
};

BOOL CALLBACK Look(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  std::vector<wchar_t> title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
  GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
  if (!(*search->fits)(title.data())) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

RunningProgram::RunningProgram(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  std::wstring commandLine = L"\"" + program + L"\"";
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started)) {
    return;
  }
  CloseHandle(started.hThread);
  process_ = started.hProcess;
  id_ = started.dwProcessId;
}

RunningProgram::~RunningProgram() {
  if (!process_) return;
  // A program that a failed check left open goes, so that the next test starts alone.
  if (!Ended(std::chrono::seconds(0))) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
}

HWND RunningProgram::FindWindow(const std::function<bool(const std::wstring&)>& fits,
                                std::chrono::seconds wait) const {
  HWND found = nullptr;
  WaitFor(
      [&] {
        Search search{id_, &fits, nullptr};
        EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
        found = search.found;
        return found != nullptr || Ended(std::chrono::seconds(0));
      },
      wait);
  return found;
}

HWND RunningProgram::WindowTitled(const std::wstring& title, std::chrono::seconds wait) const {
  return FindWindow([&](const std::wstring& shown) { return shown == title; }, wait);
}

HWND RunningProgram::WindowStartingWith(const std::wstring& start,
                                        std::chrono::seconds wait) const {
  return FindWindow([&](const std::wstring& shown) { return shown.starts_with(start); }, wait);
}

bool RunningProgram::Ended(std::chrono::seconds wait, DWORD* code) const {
  if (!process_) return true;
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
  if (WaitForSingleObject(process_, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0) {
    return false;
  }
  if (code) GetExitCodeProcess(process_, code);
  return true;
}

void ClickAt(HWND window, int x, int y) {
  // The window may still be moving into its place when it first shows: it is clicked once it has
  // stood still for a while.
  RECT before{};
  GetWindowRect(window, &before);
  for (int look = 0; look < 20; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    RECT now{};
    GetWindowRect(window, &now);
    if (EqualRect(&now, &before)) break;
    before = now;
  }
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  POINT point{MulDiv(x, dpi, 96), MulDiv(y, dpi, 96)};
  ClientToScreen(window, &point);
  SetForegroundWindow(window);
  SetCursorPos(point.x, point.y);
  INPUT press[2] = {};
  press[0].type = press[1].type = INPUT_MOUSE;
  press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, press, sizeof(INPUT));
}

void Close(HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}
