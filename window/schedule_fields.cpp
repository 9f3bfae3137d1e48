#include "window/schedule_fields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "window/calculator_window.h"
#include "window/desktop_services.h"

namespace window {

ScheduleFields::ScheduleFields(CalculatorWindow& window, DesktopServices& desktop,
                               std::string makerWebAddress)
    : window_(window), desktop_(desktop), makerWebAddress_(std::move(makerWebAddress)) {}

std::string ScheduleFields::AmountText() { return window_.amountEdit_->text().toStdString(); }
std::string ScheduleFields::RateText() { return window_.rateEdit_->text().toStdString(); }
std::string ScheduleFields::PaymentText() { return window_.paymentEdit_->text().toStdString(); }
std::string ScheduleFields::TotalText() { return window_.totalEdit_->text().toStdString(); }
std::string ScheduleFields::InterestText() { return window_.interestEdit_->text().toStdString(); }
int ScheduleFields::TermIndex() { return window_.termList_->currentIndex(); }
std::string ScheduleFields::TermEntryText() {
  return window_.termList_->currentText().toStdString();
}
std::string ScheduleFields::MakerWebAddress() { return makerWebAddress_; }

sheet::Date ScheduleFields::Today() {
  const QDate today = desktop_.Today();
  return {today.year(), today.month(), today.day()};
}

// The schedule keeps the window's thread until it is done, so the text is painted here and now.
void ScheduleFields::ShowTitleLine(const std::string& text) {
  window_.titleLine_->setText(QString::fromStdString(text));
  window_.titleLine_->repaint();
}

void ScheduleFields::OpenMakerWebPage() { window_.OpenMakerWebPage(); }

}  // namespace window
