#pragma once

// The classes of the stand-in's program: the application, which answers as "Excel.Application"
// does, and the control through which a test sets the stand-in up and reads its record.
#include <windows.h>

inline constexpr CLSID kFakeExcelClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x33}};
inline constexpr CLSID kFakeExcelControlClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x34}};
// A class whose registered program cannot be started, for Excel that is there but fails.
inline constexpr CLSID kBrokenExcelClsid = {
    0x6d1f2a3c, 0x8b4e, 0x4c11, {0x9a, 0x51, 0x2f, 0x7e, 0x40, 0x1b, 0x5c, 0x35}};

// The switch that makes the stand-in's program end at once, as a broken installation does.
inline constexpr const wchar_t* kFailToStart = L"--fail-to-start";
