#pragma once

// The sheets of the fake Excel's workbook and the charts on them.
#include <windows.h>

#include <oaidl.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fake_object.h"

struct FakeExcelChart {
  int sheet = 0;  // the sheet it stands on
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  // What ChartWizard was given.
  std::optional<FakePlace> source;
  long plotBy = 0;
  long categoryLabels = 0;
  long seriesLabels = 0;
  bool hasLegend = false;
  std::string title;
  std::string categoryTitle;
  std::string valueTitle;
  long chartType = 51;  // xlColumnClustered, as a new chart starts
};

struct FakeExcelSheets {
  std::vector<int> order{1};  // in the order of their tabs
  std::map<int, std::string> names{{1, "Sheet1"}};
  int active = 1;
  std::vector<FakeExcelChart> charts;
};

// The workbook's Worksheets collection.
FakeObject* NewFakeWorksheets(FakeExcelRecord& record);
// A worksheet, the cells' side of it (fake_excel.cpp).
FakeObject* NewFakeWorksheet(FakeExcelRecord& record, int sheet);
// The members of a worksheet that the chart needs: Name, Activate and ChartObjects.
HRESULT CallChartSheetMember(FakeExcelRecord& record, int sheet, const std::wstring& member,
                             const VARIANT* assigned, VARIANT* result);
