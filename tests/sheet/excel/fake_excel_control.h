#pragma once

#include "fake_automation_object.h"

// What a test calls in the stand-in's process: Language ← "English" or "Chinese"; BusyAfter and
// BusyCalls ← how many calls go through before how many are refused as busy; RefuseBlocks and
// RefuseRowsOver ← how many of the blocks of values of more rows than that are refused as busy
// (whatever other calls come between); Failing ← member names, joined
// by commas, that answer with an error; Client ← the process id whose end ends the server;
// Reset, for the next test; Record → the record as Serialized writes it.
class FakeExcelControl final : public FakeAutomationObject {
 public:
  explicit FakeExcelControl(FakeExcelState& state);
};
