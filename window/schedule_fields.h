#pragma once

#include "schedule/schedule_window.h"

namespace window {

class CalculatorWindow;
class DesktopServices;

// The window's fields as the schedule reads them, and its title line as the schedule writes it.
class ScheduleFields final : public schedule::ScheduleWindow {
 public:
  ScheduleFields(CalculatorWindow& window, DesktopServices& desktop, std::string makerWebAddress);

  std::string AmountText() override;
  std::string RateText() override;
  std::string PaymentText() override;
  std::string TotalText() override;
  std::string InterestText() override;
  int TermIndex() override;
  std::string TermEntryText() override;
  std::string MakerWebAddress() override;
  sheet::Date Today() override;
  void ShowTitleLine(const std::string& text) override;
  void OpenMakerWebPage() override;

 private:
  CalculatorWindow& window_;
  DesktopServices& desktop_;
  std::string makerWebAddress_;
};

}  // namespace window
