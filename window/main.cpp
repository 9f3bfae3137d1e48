#include <QApplication>
#include <QLocale>

#include "desktop_spreadsheet.h"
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
  sheet::InProcessAutomation spreadsheet(spreadsheetApplication, conventions, sheet::WriteXlsx);
  Form1 form(desktop, spreadsheet, conventions);
  form.Load();
  form.ShowCentred();
  return QApplication::exec();
}
