#pragma once

#include <windows.h>

#include <chrono>
#include <set>
#include <string>

#include "sheet/reason_log.h"

namespace sheet::excel {

// The process of an Excel that a press started, known from the start so that one given up on
// does not stay behind hidden: held open, so that its id cannot pass to another process.
class ExcelProcess {
 public:
  ExcelProcess() = default;
  // Takes over the handle, which may be none.
  ExcelProcess(HANDLE handle, DWORD id) : handle_(handle), id_(id) {}
  ~ExcelProcess();
  ExcelProcess(ExcelProcess&& other) noexcept;
  ExcelProcess& operator=(ExcelProcess&& other) noexcept;
  ExcelProcess(const ExcelProcess&) = delete;
  ExcelProcess& operator=(const ExcelProcess&) = delete;

  bool Known() const { return handle_ != nullptr; }

  // Once the program has let go of it and taken its message filter away: waits up to `wait` for
  // it to end, the window answering meanwhile, and ends it where it still runs and shows no
  // window, which the user could be at. Nothing is lost: the workbook in it is the program's own,
  // marked saved. The log says what became of it.
  void EndIfLeftBehind(std::chrono::milliseconds wait, ReasonLog& log);

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
};

// The ids of the running processes of the program of that file name (EXCEL.EXE), none for none.
std::set<DWORD> ProcessesOf(const std::wstring& program);

// The processes of the class's program (LocalServer32, or its ServerExecutable) running before
// the class is created, and when: whatever ran before is the user's, and is never ended.
class ProcessesBefore {
 public:
  explicit ProcessesBefore(const CLSID& clsid);

  // The process of the window that Excel names as its own (Application.Hwnd), where it started
  // since; none otherwise.
  ExcelProcess OfWindow(HWND window) const;
  // The one process of the program that started since, where Excel did not name its window;
  // none where there is none or more than one, which could be the user's.
  ExcelProcess StartedSince() const;

 private:
  ExcelProcess Opened(DWORD id) const;

  std::wstring program_;  // the program's file name, as process lists give it
  std::set<DWORD> running_;
  ULONGLONG since_ = 0;  // as a FILETIME counts
};

}  // namespace sheet::excel
