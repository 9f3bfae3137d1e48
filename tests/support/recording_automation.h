#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sheet/spreadsheet.h"

// Wraps a spreadsheet automation and writes down every call made through it, in order, as
// "Range(A1:I1).MergeCells=1", "Cells(7,3)=n:100000", "Cells(7,3)?" and so on. A call for which
// `fails` answers true fails without reaching the wrapped application. Calls on a sheet made by
// Worksheets.Add carry that name first: "Worksheets.Add.Name=还款图". The first worksheet taken
// stays readable after the caller has let go of it.
class RecordingAutomation final : public sheet::XlAutomation {
 public:
  explicit RecordingAutomation(sheet::XlAutomation& inner);

  bool CanCreateApplication() override;
  std::unique_ptr<sheet::XlApplication> CreateApplication() override;
  std::unique_ptr<sheet::XlApplication> CreateNextApplication() override;

  // True where the call may go ahead; writes it down either way.
  bool Note(const std::string& call);

  sheet::XlAutomation& inner;
  std::vector<std::string> calls;
  std::function<bool(const std::string& call)> fails;
  std::unique_ptr<sheet::XlWorksheet> sheet;
};

// A cell value as the record writes it: "n:8533.73", "t:期数", "d:2026-02-28", "empty".
std::string Describe(const sheet::CellValue& value);
