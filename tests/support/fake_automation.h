#pragma once

#include <functional>
#include <memory>

#include "sheet/spreadsheet.h"

// A spreadsheet application that is there or not; one that is there starts, gives no workbook
// and quits when told.
class FakeAutomation final : public sheet::XlAutomation {
 public:
  explicit FakeAutomation(bool installed) : installed_(installed) {}

  bool CanCreateApplication() override {
    ++probed;
    if (onProbe) onProbe();
    return installed_;
  }
  std::unique_ptr<sheet::XlApplication> CreateApplication() override {
    ++created;
    if (!installed_) return nullptr;
    return std::make_unique<Application>();
  }

  int probed = 0;
  int created = 0;
  std::function<void()> onProbe;

 private:
  class Application final : public sheet::XlApplication {
   public:
    bool Render(const sheet::Workbook&) override { return false; }
    bool Show() override { return false; }
    bool Quit() override { return true; }
  };

  bool installed_;
};
