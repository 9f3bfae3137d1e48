#pragma once

#include "schedule_window.h"

class DesktopServices;
class Form1;

// The window's fields as the schedule reads them, and its title line as the schedule writes it.
class Form1ScheduleWindow final : public schedule::ScheduleWindow {
 public:
  Form1ScheduleWindow(Form1& form, DesktopServices& desktop, std::string makerWebAddress);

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
  Form1& form_;
  DesktopServices& desktop_;
  std::string makerWebAddress_;
};
