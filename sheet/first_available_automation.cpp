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
  for (auto* choice : choices_) {
    if (choice->CanCreateApplication()) return choice->CreateApplication();
  }
  return nullptr;
}

}  // namespace sheet
