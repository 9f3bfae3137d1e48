#include <QApplication>
#include <QLocale>

#include "desktop_spreadsheet.h"
#ifdef _WIN32
#include "excel_automation.h"
#include "first_available_automation.h"
#endif
#include "form1.h"
#include "in_process_spreadsheet.h"
#include "qt_desktop_services.h"
#include "regional_conventions.h"
#include "xlsx_writer.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto conventions = ConventionsFrom(QLocale::system());
  QtDesktopServices desktop;
  DesktopSpreadsheet spreadsheetApplication;
  sheet::InProcessAutomation inProcess(spreadsheetApplication, conventions, sheet::WriteXlsx);
#ifdef _WIN32
  // Excel where it is installed; else the workbook goes to whichever program opens .xlsx files.
  sheet::ExcelAutomation excel;
  sheet::FirstAvailableAutomation spreadsheet({&excel, &inProcess});
#else
  sheet::XlAutomation& spreadsheet = inProcess;
#endif
  Form1 form(desktop, spreadsheet, conventions);
  form.Load();
  form.ShowCentred();
  return QApplication::exec();
}
