#include "sheet/excel/excel_process.h"

#include <tlhelp32.h>

#include <string>
#include <utility>

#include "sheet/excel/message_wait.h"

namespace sheet::excel {

namespace {

// What a process needs to be waited for, ended, and told apart from one that ran before.
constexpr DWORD kAccess = SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION;
// How long an ended process may take to be gone: TerminateProcess only begins it.
constexpr std::chrono::milliseconds kEndingTakes{5000};

ULONGLONG Count(const FILETIME& time) {
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::wstring ClassValue(const CLSID& clsid, const wchar_t* value) {
  wchar_t id[64] = {};
  StringFromGUID2(clsid, id, 64);
  const std::wstring key = std::wstring(L"CLSID\\") + id + L"\\LocalServer32";
  wchar_t text[2048] = {};
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), value,
                   RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, text,
                   &size) != ERROR_SUCCESS) {
    return {};
  }
  return text;
}

// The program's file name from the command line COM starts it with, which quotes the program or
// leaves it bare, blanks and all: "C:\Program Files\...\EXCEL.EXE" /automation gives EXCEL.EXE.
std::wstring ProgramFileName(const std::wstring& command) {
  std::wstring path;
  if (!command.empty() && command.front() == L'"') {
    path = command.substr(1, command.find(L'"', 1) - 1);
  } else {
    std::wstring lower = command;
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    const auto exe = lower.find(L".exe");
    path = exe == std::wstring::npos ? command.substr(0, command.find(L' '))
                                     : command.substr(0, exe + 4);
  }
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

struct WindowSearch {
  DWORD process;
  bool found = false;
};

BOOL CALLBACK LookAtWindow(HWND window, LPARAM searching) {
  auto& search = *reinterpret_cast<WindowSearch*>(searching);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search.process || !IsWindowVisible(window)) return TRUE;
  search.found = true;
  return FALSE;
}

// A window of its own on the screen: its workbooks, or a prompt the user may be answering.
bool ShowsAWindow(DWORD process) {
  WindowSearch search{process};
  EnumWindows(LookAtWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

std::set<DWORD> ProcessesOf(const std::wstring& program) {
  std::set<DWORD> ids;
  if (program.empty()) return ids;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (CompareStringOrdinal(entry.szExeFile, -1, program.c_str(), -1, TRUE) == CSTR_EQUAL) {
      ids.insert(entry.th32ProcessID);
    }
  }
  CloseHandle(snapshot);
  return ids;
}

ExcelProcess::~ExcelProcess() {
  if (handle_) CloseHandle(handle_);
}

ExcelProcess::ExcelProcess(ExcelProcess&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(other.id_) {}

ExcelProcess& ExcelProcess::operator=(ExcelProcess&& other) noexcept {
  std::swap(handle_, other.handle_);
  std::swap(id_, other.id_);
  return *this;
}

void ExcelProcess::EndIfLeftBehind(std::chrono::milliseconds wait, ReasonLog& log) {
  if (!handle_ || WaitAnsweringMessagesFor(handle_, wait)) return;
  const std::string which = "Excel: its process " + std::to_string(id_);
  if (ShowsAWindow(id_)) {
    log.Note(which + " still runs, let go of, with a window on the screen; it is the user's");
    return;
  }
  if (!TerminateProcess(handle_, 1)) {
    log.Note(which + " still runs, let go of and hidden, and could not be ended (error " +
             std::to_string(GetLastError()) + ")");
    return;
  }
  WaitAnsweringMessagesFor(handle_, kEndingTakes);
  log.Note(which + " still ran, let go of and hidden; it is ended");
}

ProcessesBefore::ProcessesBefore(const CLSID& clsid) {
  const std::wstring executable = ClassValue(clsid, L"ServerExecutable");
  program_ =
      ProgramFileName(executable.empty() ? ClassValue(clsid, nullptr) : L"\"" + executable + L"\"");
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  since_ = Count(now);
  running_ = ProcessesOf(program_);
}

ExcelProcess ProcessesBefore::Opened(DWORD id) const {
  const HANDLE handle = OpenProcess(kAccess, FALSE, id);
  if (!handle) return {};
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(handle, &created, &exited, &kernel, &user) || Count(created) < since_) {
    CloseHandle(handle);
    return {};
  }
  return {handle, id};
}

ExcelProcess ProcessesBefore::OfWindow(HWND window) const {
  DWORD id = 0;
  if (!window || !GetWindowThreadProcessId(window, &id)) return {};
  return Opened(id);
}

ExcelProcess ProcessesBefore::StartedSince() const {
  DWORD started = 0;
  int count = 0;
  for (const DWORD id : ProcessesOf(program_)) {
    if (running_.count(id)) continue;
    started = id;
    ++count;
  }
  return count == 1 ? Opened(started) : ExcelProcess();
}

}  // namespace sheet::excel
