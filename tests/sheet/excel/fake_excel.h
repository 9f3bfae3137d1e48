#pragma once

// The test's side of the stand-in for Excel: registers its program as the local server of its
// classes and a program name for them, starts it through its control, sets it up and reads back
// its record; and takes the registrations away again.
#include <windows.h>

#include <oaidl.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fake_excel_language.h"
#include "fake_excel_record.h"

// What the registry is told for the time of a test, and taken away afterwards: the keys made go,
// a value changed gets its old value back, and everything else in a key that was there stays.
// The user's own classes come first, so that a real Excel on the machine stays untouched; Wine
// reads classes from the machine's registry only, where they are written when the user's are not
// seen.
class ClassRegistration {
 public:
  ClassRegistration() = default;
  ~ClassRegistration();
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;

  // The class's program, started as a local server with `switches`.
  void Server(const CLSID& clsid, const std::wstring& program, const std::wstring& switches = {});
  // The program name, leading to the class.
  void ProgramName(const std::wstring& progId, const CLSID& clsid);
  // The default value of `owner` followed by `key` ("" for the owner itself), as a file type or
  // its command.
  void Set(const std::wstring& owner, const std::wstring& key, const std::wstring& value);

 private:
  void Write(HKEY root, const std::wstring& key, const std::wstring& value);

  std::vector<std::function<void()>> undo_;  // in the order the changes were made
};

// How a busy Excel turns a call away: by its message filter, or with its own code in the
// exception, in scode or in wCode.
enum class FakeBusy { ByMessageFilter, InException, InExceptionWCode };

// The folder of this test program, where the stand-in's program is built beside it.
std::wstring ProgramFolder();

// The stand-in, under a program name for the time of a test. Its program is started once for
// the whole test program, which spares Wine's wait for each new server, and starts afresh for
// each test in the language given. A dialog of its own stays up until a person at its screen,
// played by a thread of the test's own, answers it, after 1.5 seconds unless told otherwise.
class FakeExcel {
 public:
  // With no program name, the stand-in is there but no name leads to it.
  FakeExcel(const wchar_t* progId, FakeLanguage language);
  ~FakeExcel();
  FakeExcel(const FakeExcel&) = delete;
  FakeExcel& operator=(const FakeExcel&) = delete;

  bool Running() const { return control_ != nullptr; }
  // Refuses `count` member calls as busy once `after` have gone through: by the message filter
  // as a busy Excel turns calls away, or in the call as Excel's own answer.
  void RefuseAsBusy(long after, long count, FakeBusy how = FakeBusy::ByMessageFilter);
  // Refuses every member call as busy for `milliseconds` from the first after `after`.
  void RefuseAsBusyFor(long after, long milliseconds, FakeBusy how);
  // Refuses as busy the next `times` blocks of values of more rows than `rows`, as Excel's own
  // answer.
  void RefuseBlocksOver(long rows, long times);
  // Refuses for good every value put into a cell of rows `first` to `last`.
  void RefuseCellsOfRows(long first, long last);
  // Members, joined by commas, that answer with an error; a name may stand after its object's
  // path, "Workbooks.Add".
  void Fail(const std::string& members);
  // Members, named as for Fail, whose call a dialog holds up once taken.
  void Block(const std::string& members);
  // How long a dialog is up before the person answers it.
  void AnswerDialogsAfter(long milliseconds);
  // The user's "sheets in a new workbook".
  void SetSheetsInNewWorkbook(long count);
  // The list separator of the user's regional settings: ";" where decimals are written with a
  // comma.
  void SetListSeparator(const std::string& separator);
  // An Excel 2007, which has no Application.PrintCommunication.
  void WithoutPrintCommunication();
  FakeExcelRecord Record();
  // The record, asked from a thread and an apartment of its own: for a test's thread that is
  // inside a call of COM's, as when COM puts a message filter back.
  static FakeExcelRecord RecordFromAnotherThread();

 private:
  void Set(const wchar_t* member, VARIANT value);
  void AnswerDialogs();

  ClassRegistration name_;
  IDispatch* control_ = nullptr;
  std::atomic<long> answerAfter_{1500};
  std::atomic<bool> leaving_{false};
  std::thread person_;
};
