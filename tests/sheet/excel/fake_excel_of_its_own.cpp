#include "fake_excel_of_its_own.h"

#include <objbase.h>
#include "fake_excel_classes.h"
#include "sheet/excel/excel_process.h"

namespace {

constexpr const wchar_t* kProgramName = L"fake_excel_server.exe";
// How long a process may take to end once its dialog is answered, or once it is ended.
constexpr DWORD kEndingWait = 5000;

std::wstring Program() { return ProgramFolder() + kProgramName; }

std::wstring ClientSwitch() { return kClient + std::to_wstring(GetCurrentProcessId()); }

std::set<DWORD> StandInProcesses() { return sheet::excel::ProcessesOf(kProgramName); }

void WaitForEnd(DWORD id, bool end) {
  const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
  if (!process) return;
  if (WaitForSingleObject(process, end ? 0 : kEndingWait) == WAIT_TIMEOUT && end) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kEndingWait);
  }
  CloseHandle(process);
}

}  // namespace

FakeExcelOfItsOwn::FakeExcelOfItsOwn(const std::wstring& switches) : before_(StandInProcesses()) {
  CLSID clsid;
  CoCreateGuid(&clsid);
  wchar_t name[64] = {};
  StringFromGUID2(clsid, name, 64);
  registration_.Server(
      clsid, Program(),
      std::wstring(kOfItsOwn) + L" " + kClass + name + L" " + ClientSwitch() + L" " + switches);
  registration_.ProgramName(L"Excel.Application", clsid);
}

FakeExcelOfItsOwn::~FakeExcelOfItsOwn() {
  AnswerDialogs();
  for (const DWORD id : Running()) WaitForEnd(id, false);
  for (const DWORD id : Running()) WaitForEnd(id, true);
}

std::set<DWORD> FakeExcelOfItsOwn::Running() const {
  std::set<DWORD> started;
  for (const DWORD id : StandInProcesses()) {
    if (!before_.count(id)) started.insert(id);
  }
  return started;
}

void FakeExcelOfItsOwn::AnswerDialogs() const {
  for (const DWORD id : Running()) {
    const HANDLE answer = OpenEventW(EVENT_MODIFY_STATE, FALSE, DialogAnsweredEvent(id).c_str());
    if (!answer) continue;
    SetEvent(answer);
    CloseHandle(answer);
  }
}

UsersExcel::UsersExcel() {
  std::wstring command = L"\"" + Program() + L"\" " + kUsers + L" " + ClientSwitch();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    return;
  }
  CloseHandle(started.hThread);
  process_ = started.hProcess;
}

UsersExcel::~UsersExcel() {
  if (!process_) return;
  TerminateProcess(process_, 0);
  WaitForSingleObject(process_, kEndingWait);
  CloseHandle(process_);
}

bool UsersExcel::Running() const {
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}
