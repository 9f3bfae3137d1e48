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

// An application that is registered can still fail to start (a broken installation, a refused
// licence, removed since the probe); the next one is then as good as it would have been.
std::unique_ptr<XlApplication> FirstAvailableAutomation::CreateApplication() {
  for (auto* choice : choices_) {
    if (!choice->CanCreateApplication()) continue;
    if (auto application = choice->CreateApplication()) return application;
  }
  return nullptr;
}

}  // namespace sheet
