#pragma once

// The classes of the stand-in's program: the application, which answers as "Excel.Application"
// does, and the control through which a test sets the stand-in up and reads its record.
#include <windows.h>

#include <string>

inline constexpr CLSID kFakeExcelClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x33}};
inline constexpr CLSID kFakeExcelControlClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x34}};
// A class whose registered program cannot be started, for Excel that is there but fails.
inline constexpr CLSID kBrokenExcelClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x35}};

// The switches of the stand-in's program. It ends at once, as a broken installation does.
inline constexpr const wchar_t* kFailToStart = L"--fail-to-start";
// An Excel of its own for each application, as COM starts Excel: a process that serves one
// application of the class that --class= names (REGCLS_SINGLEUSE) and ends as Excel does, once
// nothing holds it, or with the process whose id --client= gives. Each test has a class of its
// own, so that a start it gave up on, which COM may still be waiting for, is no other test's.
inline constexpr const wchar_t* kOfItsOwn = L"--of-its-own";
inline constexpr const wchar_t* kClass = L"--class=";
inline constexpr const wchar_t* kClient = L"--client=";
// Of its own: a modal dialog is up from the start, which turns every call away, the quit's too,
// until the test answers it (DialogAnsweredEvent); it registers its class only after so many
// milliseconds, or never; it carries out the members named, joined by commas, and answers as COM
// answers a call that its caller cancelled (RPC_E_CALL_CANCELED), keeping the reference of the
// answer for nobody; it dies when the cells of that row are put.
inline constexpr const wchar_t* kDialogFromTheStart = L"--dialog-from-the-start";
inline constexpr const wchar_t* kRegisterAfter = L"--register-after=";
inline constexpr const wchar_t* kNeverRegister = L"--never-register";
inline constexpr const wchar_t* kCancelled = L"--cancelled=";
inline constexpr const wchar_t* kDieAtRow = L"--die-at-row=";
// An Excel the user started, that no one drives: the program idle under Excel's process name,
// until the process whose id --client= gives ends.
inline constexpr const wchar_t* kUsers = L"--users";

// The event whose setting answers the dialog of the stand-in's process of that id.
inline std::wstring DialogAnsweredEvent(DWORD process) {
  return L"Local\\FakeExcelDialogAnswered" + std::to_wstring(process);
}
