#pragma once

// The sheets of the stand-in's workbook and the charts on them: the Worksheets collection with
// Add(After:=), a sheet's Name, Activate and ChartObjects, ChartObjects.Add(...).Chart, and a
// chart's ChartWizard and ChartType. Each keeps what it is told in the record's sheets.
#include "fake_automation_object.h"

// A new workbook of `count` empty sheets, "Sheet1" to "Sheet<count>", the first in front.
FakeExcelWorkbook NewWorkbook(long count);

// The workbook's Worksheets collection.
class FakeWorksheets final : public FakeAutomationObject {
 public:
  explicit FakeWorksheets(FakeExcelState& state);
};

// Gives the worksheet numbered `sheet` the members that the chart needs: Name, Activate and
// ChartObjects.
void AddChartSheetMembers(FakeAutomationObject& worksheet, int sheet);
