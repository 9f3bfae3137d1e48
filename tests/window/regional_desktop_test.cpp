// The window and the in-process workbook wired as the program wires them, on the desktop that the
// environment's LANG names: the opening figures are the Chinese ones in the desktop's own form,
// and the workbook that the schedule button writes is kept where REGIONAL_WORKBOOK names, for
// readers we did not write to check that every desktop gets the same file.
#include <QFile>
#include <QLocale>
#include <QtTest>
#include <clocale>

#include "controls.h"
#include "desktop/number_forms.h"
#include "desktop/regional_conventions.h"
#include "sheet/xlsx/in_process_spreadsheet.h"
#include "sheet/xlsx/xlsx_writer.h"
#include "support/fake_desktop_services.h"
#include "support/fake_spreadsheet_desktop.h"
#include "window/calculator_window.h"
#include "window/program_log.h"

class RegionalDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void desktopIsTheOneNamed();
  void openingFiguresAndTheWorkbook();
};

// Without the locale generated, the C library would stay with "C" and the test would prove nothing.
void RegionalDesktopTest::desktopIsTheOneNamed() {
  const QByteArray numeric = std::setlocale(LC_NUMERIC, nullptr);
  QVERIFY2(numeric == qgetenv("LANG"),
           qPrintable("the C library runs in " + numeric + ", not in " + qgetenv("LANG") +
                      "; generate it with localedef"));
  QCOMPARE(QString::fromLocal8Bit(std::localeconv()->decimal_point),
           QLocale::system().decimalPoint());
}

void RegionalDesktopTest::openingFiguresAndTheWorkbook() {
  const auto conventions = desktop::ConventionsFrom(QLocale::system(), desktop::UserNumberForms());
  FakeDesktopServices desktop;
  FakeSpreadsheetDesktop spreadsheetApplication(true);
  window::ProgramLog log;
  sheet::xlsx::InProcessAutomation spreadsheet(spreadsheetApplication, sheet::xlsx::WriteXlsx, log);
  window::CalculatorWindow form(desktop, spreadsheet, conventions, log);
  const Controls c(form);
  form.Load();

  const QLocale user = QLocale::system();
  QCOMPARE(c.rate->text(), "0" + user.decimalPoint() + "3675");
  QCOMPARE(c.payment->text(), user.toString(8533.73, 'f', 2));
  QCOMPARE(c.total->text(), "102404" + user.decimalPoint() + "81");
  QCOMPARE(c.interest->text(), "2404" + user.decimalPoint() + "81");
  QCOMPARE(c.titleLine->text(), QString("10 万 1 年还款表"));
  QVERIFY(c.scheduleButton->isEnabled());

  QTest::mouseClick(c.scheduleButton, Qt::LeftButton);
  QCOMPARE(spreadsheetApplication.opened.size(), 1u);
  // The file is written with a point for the decimals; the rest of the program keeps the desktop's.
  QCOMPARE(QString::fromLocal8Bit(std::localeconv()->decimal_point), user.decimalPoint());
  const QString keep = qEnvironmentVariable("REGIONAL_WORKBOOK");
  if (!keep.isEmpty()) {
    QFile::remove(keep);
    QVERIFY(QFile::copy(QString::fromStdString(spreadsheetApplication.opened.front().file.string()),
                        keep));
  }
}

QTEST_MAIN(RegionalDesktopTest)
#include "regional_desktop_test.moc"
