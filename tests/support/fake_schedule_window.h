#pragma once

#include <functional>
#include <string>
#include <vector>

#include "schedule/schedule_window.h"

// The window's fields as they stand after start-up (10 万, one year, 0.3675), open to change,
// with a record of what the schedule did to the window.
class FakeScheduleWindow final : public schedule::ScheduleWindow {
 public:
  std::string AmountText() override { return amount; }
  std::string RateText() override { return rate; }
  std::string PaymentText() override { return payment; }
  std::string TotalText() override { return total; }
  std::string InterestText() override { return interest; }
  int TermIndex() override { return termIndex; }
  std::string TermEntryText() override { return std::to_string(termIndex + 1) + "年"; }
  std::string MakerWebAddress() override { return "https://www.varnelo.example/"; }
  sheet::Date Today() override { return today; }
  void ShowTitleLine(const std::string& text) override {
    titleLines.push_back(text);
    if (onEvent) onEvent("title: " + text);
  }
  void OpenMakerWebPage() override {
    ++webPagesOpened;
    if (onEvent) onEvent("web page");
  }

  std::string amount = "10";
  std::string rate = "0.3675";
  std::string payment = "8,533.73";
  std::string total = "102404.81";
  std::string interest = "2404.81";
  int termIndex = 0;
  sheet::Date today{2026, 1, 31};

  // The title line as the schedule left it.
  std::string LastTitleLine() const { return titleLines.empty() ? "(none)" : titleLines.back(); }

  std::vector<std::string> titleLines;
  int webPagesOpened = 0;
  std::function<void(const std::string&)> onEvent;
};
