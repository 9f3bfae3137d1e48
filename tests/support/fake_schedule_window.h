#pragma once

#include <functional>
#include <string>
#include <vector>

#include "schedule/schedule_window.h"

// The window's fields as they stand after start-up (10 万, one year, 0.3675), open to change,
// with a record of what the schedule did to the window.
class FakeScheduleWindow final : public schedule::ScheduleWindow {
 public:
  std::string AmountText() override { return Read(amount); }
  std::string RateText() override { return Read(rate); }
  std::string PaymentText() override { return Read(payment); }
  std::string TotalText() override { return Read(total); }
  std::string InterestText() override { return Read(interest); }
  int TermIndex() override { return Read(termIndex); }
  std::string TermEntryText() override { return Read(std::to_string(termIndex + 1) + "年"); }
  std::string MakerWebAddress() override {
    return Read(std::string("https://www.varnelo.example/"));
  }
  sheet::Date Today() override { return Read(today); }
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
  // Each field read, counted; `onRead` runs once the field's value is taken.
  int reads = 0;
  std::function<void()> onRead;

 private:
  template <typename Value>
  Value Read(Value value) {
    ++reads;
    if (onRead) onRead();
    return value;
  }
};
