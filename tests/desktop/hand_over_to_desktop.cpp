// Builds a one-year schedule and hands it to the desktop's own spreadsheet application, as the
// program does where no LibreOffice is on the PATH; prints the file handed over.
#include <QCoreApplication>
#include <filesystem>
#include <iostream>

#include "desktop/default_xlsx_program.h"
#include "desktop/spreadsheet_application.h"
#include "schedule/generate_schedule.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_schedule_window.h"
#include "support/recording_log.h"

namespace {

// The desktop's application, whatever is on the PATH besides.
class DesktopRoute final : public sheet::xlsx::SpreadsheetDesktop {
 public:
  explicit DesktopRoute(sheet::ReasonLog& log) : application_(log) {}
  std::optional<sheet::xlsx::SpreadsheetProgram> FindProgram() override {
    return desktop::DefaultXlsxProgram();
  }
  std::optional<std::filesystem::path> MakePrivateFolder() override {
    return application_.MakePrivateFolder();
  }
  bool Open(const sheet::xlsx::SpreadsheetProgram& program,
            const std::filesystem::path& file) override {
    handedOver = file;
    return application_.Open(program, file);
  }

  std::filesystem::path handedOver;

 private:
  desktop::SpreadsheetApplication application_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  RecordingLog log;
  DesktopRoute desktop(log);
  sheet::xlsx::InProcessAutomation automation(desktop, sheet::xlsx::WriteXlsx, log);
  FakeScheduleWindow window;
  schedule::GenerateSchedule(window, automation, {}, log);
  for (const auto& reason : log.reasons) std::cerr << reason << "\n";
  if (desktop.handedOver.empty()) return 1;
  std::cout << desktop.handedOver.string() << "\n";
  return 0;
}
