#include "sheet/first_available_automation.h"

namespace sheet {

FirstAvailableAutomation::FirstAvailableAutomation(std::vector<XlAutomation*> choices)
    : choices_(std::move(choices)) {}

bool FirstAvailableAutomation::CanCreateApplication() {
  for (auto* choice : choices_) {
    if (choice->CanCreateApplication()) return true;
  }
  return false;
}

std::unique_ptr<XlApplication> FirstAvailableAutomation::CreateApplication() {
  return CreateFrom(0);
}

std::unique_ptr<XlApplication> FirstAvailableAutomation::CreateNextApplication() {
  return CreateFrom(next_);
}

// An application that is registered can still fail to start (a broken installation, a refused
// licence, removed since the probe); the next one is then as good as it would have been.
std::unique_ptr<XlApplication> FirstAvailableAutomation::CreateFrom(std::size_t first) {
  for (std::size_t i = first; i < choices_.size(); ++i) {
    if (!choices_[i]->CanCreateApplication()) continue;
    if (auto application = choices_[i]->CreateApplication()) {
      next_ = i + 1;
      return application;
    }
  }
  next_ = choices_.size();
  return nullptr;
}

}  // namespace sheet
