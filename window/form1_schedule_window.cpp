#include "form1_schedule_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "desktop_services.h"
#include "form1.h"

Form1ScheduleWindow::Form1ScheduleWindow(Form1& form, DesktopServices& desktop,
                                         std::string makerWebAddress)
    : form_(form), desktop_(desktop), makerWebAddress_(std::move(makerWebAddress)) {}

std::string Form1ScheduleWindow::AmountText() { return form_.Text1->text().toStdString(); }
std::string Form1ScheduleWindow::RateText() { return form_.Text3->text().toStdString(); }
std::string Form1ScheduleWindow::PaymentText() { return form_.Text4->text().toStdString(); }
std::string Form1ScheduleWindow::TotalText() { return form_.Text5->text().toStdString(); }
std::string Form1ScheduleWindow::InterestText() { return form_.Text6->text().toStdString(); }
int Form1ScheduleWindow::TermIndex() { return form_.Combo1->currentIndex(); }
std::string Form1ScheduleWindow::TermEntryText() {
  return form_.Combo1->currentText().toStdString();
}
std::string Form1ScheduleWindow::MakerWebAddress() { return makerWebAddress_; }

sheet::Date Form1ScheduleWindow::Today() {
  const QDate today = desktop_.Today();
  return {today.year(), today.month(), today.day()};
}

// The schedule keeps the window's thread until it is done, so the text is painted here and now.
void Form1ScheduleWindow::ShowTitleLine(const std::string& text) {
  form_.Label8->setText(QString::fromStdString(text));
  form_.Label8->repaint();
}

void Form1ScheduleWindow::OpenMakerWebPage() { form_.OpenMakerWebPage(); }
