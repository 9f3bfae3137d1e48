// Wires the calculator together: the desktop's adapters, the spreadsheet backends and the window.
#include <QApplication>
#include <QLocale>
#include <cstdlib>
#include <iostream>

#include "desktop/freed_memory.h"
#include "desktop/hand_over_folders.h"
#include "desktop/number_forms.h"
#include "desktop/program_folder.h"
#include "desktop/regional_conventions.h"
#include "desktop/spreadsheet_application.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "window/calculator_window.h"
#include "window/program_log.h"
#include "window/qt_desktop_services.h"
#include "window/qt_translations.h"
#ifdef _WIN32
#include "sheet/excel/excel_automation.h"
#include "sheet/first_available_automation.h"
#endif

int main(int argc, char* argv[]) {
  // Before anything of Qt, which loads plugins from the program's folder as it starts.
  if (const auto refusal = desktop::ProgramFolderRefusal()) {
    std::cerr << *refusal << '\n';
    return EXIT_FAILURE;
  }
  desktop::KeepFreedMemoryForReuse();
  QApplication application(argc, argv);
  const auto conventions = desktop::ConventionsFrom(QLocale::system(), desktop::UserNumberForms());
  window::ProgramLog log;
  const auto qtTranslations = window::InstallQtTranslations(QLocale::system(), log);
  window::QtDesktopServices desktopServices(log);
  // A day after a hand-over, its application has long read the file.
  desktop::RemoveHandOverFoldersSealedBefore(QDateTime::currentDateTime().addDays(-1), log);
  desktop::SpreadsheetApplication spreadsheetApplication(log);
  sheet::xlsx::InProcessAutomation inProcess(spreadsheetApplication, sheet::xlsx::WriteXlsx, log);
#ifdef _WIN32
  // Excel where it is installed; else the workbook goes to whichever program opens .xlsx files.
  sheet::excel::ExcelAutomation excel(log);
  sheet::FirstAvailableAutomation spreadsheet({&excel, &inProcess});
#else
  sheet::XlAutomation& spreadsheet = inProcess;
#endif
  window::CalculatorWindow calculator(desktopServices, spreadsheet, conventions, log);
  calculator.Load();
  calculator.ShowCentred();
  return QApplication::exec();
}
