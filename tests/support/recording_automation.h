#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/spreadsheet.h"

// Wraps a spreadsheet automation and writes down each step taken through it, in order:
// "CreateApplication", "Render", "Show", "Quit", "CreateNextApplication". A step for which `fails`
// answers true fails without reaching the wrapped application. The last workbook rendered is kept.
class RecordingAutomation final : public sheet::XlAutomation {
 public:
  explicit RecordingAutomation(sheet::XlAutomation& inner);

  bool CanCreateApplication() override;
  std::unique_ptr<sheet::XlApplication> CreateApplication() override;
  std::unique_ptr<sheet::XlApplication> CreateNextApplication() override;

  // True where the step may go ahead; writes it down either way.
  bool Note(const std::string& step);

  sheet::XlAutomation& inner;
  std::vector<std::string> calls;
  std::function<bool(const std::string& step)> fails;
  std::optional<sheet::Workbook> rendered;
};
