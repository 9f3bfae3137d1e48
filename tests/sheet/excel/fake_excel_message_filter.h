#pragma once

// The stand-in's side of COM's message filter: while it is told to be busy, or while a dialog of
// its own is up, it turns the program's member calls away as a busy Excel does
// (SERVERCALL_RETRYLATER).
#include "fake_automation_object.h"

// Puts the filter in place on the calling thread, for as long as the process runs.
void RegisterFakeMessageFilter(FakeExcelState& state);
