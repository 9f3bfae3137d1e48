#pragma once

#include "fake_automation_object.h"

// What a test calls in the stand-in's process: Language ← "English" or "Chinese"; BusyAfter and
// BusyCalls ← how many calls go through before how many are refused as busy, and
// BusyInException ← 1 for Excel's own answer in the call, 0 for its message filter's;
// RefuseBlocks and RefuseRowsOver ← how many of the blocks of values of more rows than that are
// refused as busy (whatever other calls come between); Failing ← member names, joined by commas,
// that answer with an error; Blocking ← member names whose call a dialog holds up, and
// DialogMilliseconds ← how long it stays; SheetsInNewWorkbook ← the user's setting; Client ← the
// process id whose end ends the server; Reset, for the next test, which also takes a dialog
// down; Record → the record as Serialized writes it. A member name may stand after its object's
// path: "Workbooks.Add".
class FakeExcelControl final : public FakeAutomationObject {
 public:
  explicit FakeExcelControl(FakeExcelState& state);
};
