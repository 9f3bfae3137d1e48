#include "schedule/generate_schedule.h"

#include "calc/title_line.h"
#include "schedule/schedule_inputs.h"
#include "schedule/schedule_workbook.h"
#include "sheet/workbook_checks.h"

namespace schedule {

ScheduleOutcome GenerateSchedule(ScheduleWindow& window, sheet::XlAutomation& automation,
                                 const calc::NumberConventions& conventions,
                                 sheet::ReasonLog& log) {
  window.ShowTitleLine("正在生成还款表，请稍候……");
  window.OpenMakerWebPage();
  const ScheduleInputs inputs = ReadScheduleInputs(window);
  const sheet::Workbook book =
      sheet::FitForApplications(BuildScheduleWorkbook(inputs, conventions, log), log);

  bool shown = false;
  for (auto application = automation.CreateApplication(); application;
       application = automation.CreateNextApplication()) {
    if (application->Render(book) && application->Show()) {
      shown = true;
      break;
    }
    // Quit and let go of before the next one starts, so that no hidden application stays; one
    // that does not quit says why itself.
    application->Quit();
    application.reset();
  }
  if (!shown) log.Note("Schedule: no spreadsheet application showed the workbook");

  window.ShowTitleLine(calc::TitleLine(inputs.amountText, inputs.termIndex));
  return shown ? ScheduleOutcome::kShown : ScheduleOutcome::kShownNowhere;
}

}  // namespace schedule
