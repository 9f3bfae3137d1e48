#pragma once

// How the stand-in's process takes calls: it waits for them and answers those that came, also
// while a dialog of its own is up.
#include "fake_automation_object.h"

// Waits up to `milliseconds` for calls, and answers those that came.
void AnswerCalls(DWORD milliseconds);

// Whether the test's process, whose end ends the stand-in, has ended.
bool ClientEnded(const FakeExcelState& state);

// A modal dialog of the stand-in's own, up until the test answers it (DismissDialog, or Reset) as
// a person would, or the test's process ends. Meanwhile calls keep coming, and the message filter
// turns the program's away, as Excel's does while a dialog is up.
void ShowDialog(FakeExcelState& state);
