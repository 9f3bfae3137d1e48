#pragma once

#include "fake_automation_object.h"

// What a test calls in the stand-in's process: Language ← "English" or "Chinese"; BusyAfter and
// BusyCalls ← how many calls go through before how many are refused as busy, or
// BusyMilliseconds ← for how long all are, and BusyInException ← how (a FakeExcelState::Busy);
// RefuseBlocks and RefuseRowsOver ← how many of the blocks of values of more rows than that are
// refused as busy (whatever other calls come between); RefuseCellsFrom and RefuseCellsTo ← the
// rows whose cells take no values; Failing ← member names, joined by commas, that answer with an
// error; Blocking ← member names whose call a dialog holds up; DialogUp → for how many
// milliseconds a dialog has been up, -1 for none, and DismissDialog answers it;
// SheetsInNewWorkbook ← the user's setting; ListSeparator ← that of the user's regional settings;
// WithoutPrintCommunication makes the applications made next Excel 2007's; Client ← the process id
// whose end ends the server; Reset, for the next test, which also takes a dialog down; Record → the
// record as Serialized writes it. A member name may stand after its object's path: "Workbooks.Add".
class FakeExcelControl final : public FakeAutomationObject {
 public:
  explicit FakeExcelControl(FakeExcelState& state);
};
