#include <QApplication>
#include <QLocale>

#include "form1.h"
#include "qt_desktop_services.h"
#include "regional_conventions.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QtDesktopServices desktop;
  Form1 form(desktop, ConventionsFrom(QLocale::system()));
  form.Load();
  form.ShowCentred();
  return QApplication::exec();
}
