#pragma once

// The stand-in as COM starts Excel for automation: a process of its own for each application,
// under "Excel.Application" for the time of a test; and an Excel that the user started before,
// under the same process name, which no one drives.
#include <windows.h>

#include <set>
#include <string>

#include "fake_excel.h"

class FakeExcelOfItsOwn {
 public:
  // Each process started with the switches of fake_excel_classes.h.
  explicit FakeExcelOfItsOwn(const std::wstring& switches);
  // Answers the dialogs of those still running, and ends whatever is left after that, so that no
  // test leaves one behind for the next.
  ~FakeExcelOfItsOwn();
  FakeExcelOfItsOwn(const FakeExcelOfItsOwn&) = delete;
  FakeExcelOfItsOwn& operator=(const FakeExcelOfItsOwn&) = delete;

  // The ids of the stand-in's processes that started since, still running.
  std::set<DWORD> Running() const;
  // Answers the dialog of each of them, as the person at its screen would.
  void AnswerDialogs() const;

 private:
  ClassRegistration registration_;
  std::set<DWORD> before_;
};

// An Excel that the user started before the press and that no one drives, hidden as one that
// another program automates: the stand-in's program, idle, with the process name of the one COM
// starts.
class UsersExcel {
 public:
  UsersExcel();
  ~UsersExcel();
  UsersExcel(const UsersExcel&) = delete;
  UsersExcel& operator=(const UsersExcel&) = delete;

  bool Running() const;

 private:
  HANDLE process_ = nullptr;
};
