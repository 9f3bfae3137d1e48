#include "support/recording_automation.h"

namespace {

class Application final : public sheet::XlApplication {
 public:
  Application(RecordingAutomation& r, std::unique_ptr<sheet::XlApplication> inner)
      : r_(r), inner_(std::move(inner)) {}
  bool Render(const sheet::Workbook& book) override {
    r_.rendered = book;
    return r_.Note("Render") && inner_->Render(book);
  }
  bool Show() override { return r_.Note("Show") && inner_->Show(); }
  bool Quit() override { return r_.Note("Quit") && inner_->Quit(); }

 private:
  RecordingAutomation& r_;
  std::unique_ptr<sheet::XlApplication> inner_;
};

}  // namespace

RecordingAutomation::RecordingAutomation(sheet::XlAutomation& wrapped) : inner(wrapped) {}

bool RecordingAutomation::CanCreateApplication() { return inner.CanCreateApplication(); }

std::unique_ptr<sheet::XlApplication> RecordingAutomation::CreateApplication() {
  if (!Note("CreateApplication")) return nullptr;
  auto application = inner.CreateApplication();
  return application ? std::make_unique<Application>(*this, std::move(application)) : nullptr;
}

std::unique_ptr<sheet::XlApplication> RecordingAutomation::CreateNextApplication() {
  if (!Note("CreateNextApplication")) return nullptr;
  auto application = inner.CreateNextApplication();
  return application ? std::make_unique<Application>(*this, std::move(application)) : nullptr;
}

bool RecordingAutomation::Note(const std::string& step) {
  calls.push_back(step);
  return !fails || !fails(step);
}
