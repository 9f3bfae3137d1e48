#include "sheet/xlsx/in_process_spreadsheet.h"

#include <optional>
#include <string>

namespace sheet::xlsx {

namespace {

constexpr const char* kHandOver = "Handing over the workbook";

// The workbook is written when it is rendered, into a folder of its own, and handed to the
// desktop's spreadsheet application when shown; from then on it is the user's.
class Application final : public XlApplication {
 public:
  Application(SpreadsheetDesktop& desktop, WorkbookWriter writer, SpreadsheetProgram program,
              ReasonLog& log)
      : desktop_(desktop), writer_(std::move(writer)), program_(std::move(program)), log_(log) {}

  ~Application() override { Quit(); }

  bool Render(const Workbook& book) override {
    Quit();
    const auto folder = desktop_.MakePrivateFolder();
    if (!folder) return Refuse(SheetError::kNoFolder);
    folder_ = *folder;
    const auto file = *folder / (std::string(kHandedOverFileStem) + ".xlsx");
    if (!writer_(book, file, log_)) {
      Quit();
      return Refuse(SheetError::kFileNotWritten);
    }
    file_ = file;
    return true;
  }

  bool Show() override {
    if (!file_) return Refuse(SheetError::kNotShown);
    const bool opened = desktop_.Open(program_, *file_);
    // Sealed by the desktop whether or not its application started: the sweep of old hand-overs
    // takes it in time.
    folder_.reset();
    file_.reset();
    return opened || Refuse(SheetError::kNotOpened);
  }

  // What was written and never handed over is no use to anyone, and an unsealed folder would
  // never be cleared.
  bool Quit() override {
    if (folder_) {
      std::error_code ignored;
      std::filesystem::remove_all(*folder_, ignored);
    }
    folder_.reset();
    file_.reset();
    return true;
  }

 private:
  bool Refuse(SheetError why) {
    log_.Refused(kHandOver, why);
    return false;
  }

  SpreadsheetDesktop& desktop_;
  WorkbookWriter writer_;
  SpreadsheetProgram program_;
  ReasonLog& log_;
  std::optional<std::filesystem::path> folder_;
  std::optional<std::filesystem::path> file_;
};

}  // namespace

InProcessAutomation::InProcessAutomation(SpreadsheetDesktop& desktop, WorkbookWriter writer,
                                         ReasonLog& log)
    : desktop_(desktop), writer_(std::move(writer)), log_(log) {}

bool InProcessAutomation::CanCreateApplication() { return desktop_.FindProgram().has_value(); }

std::unique_ptr<XlApplication> InProcessAutomation::CreateApplication() {
  auto program = desktop_.FindProgram();
  if (!program) {
    log_.Refused("Creating the spreadsheet application", SheetError::kNoApplication);
    return nullptr;
  }
  return std::make_unique<Application>(desktop_, writer_, std::move(*program), log_);
}

}  // namespace sheet::xlsx
