// The recalculation and how the window shows its outcome.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calc/number_reading.h"
#include "window/calculator_window.h"

namespace window {

namespace {

QString FailureMessage(calc::LoanFailure failure) {
  switch (failure) {
    case calc::LoanFailure::AmountNotANumber:
      return QStringLiteral("请输入有效的借款金额");
    case calc::LoanFailure::RateNotANumber:
      return QStringLiteral("请输入有效的月利率");
    case calc::LoanFailure::TermOutOfRange:
      return QStringLiteral("请选择借款年限");
    case calc::LoanFailure::Overflow:
      break;
  }
  return QStringLiteral("数值过大，无法计算");
}

}  // namespace

void CalculatorWindow::Recalculate() {
  const auto outcome =
      calc::ComputeLoanFigures(amountEdit_->text().toStdString(), termList_->currentIndex(),
                               rateEdit_->text().toStdString(), conventions_);
  if (const auto* figures = std::get_if<calc::LoanFigures>(&outcome)) {
    ShowFigures(*figures);
  } else {
    ShowFailure(std::get<calc::LoanFailure>(outcome));
  }
}

void CalculatorWindow::ShowFigures(const calc::LoanFigures& figures) {
  MarkInput(amountEdit_, true);
  MarkInput(rateEdit_, true);
  paymentEdit_->setText(QString::fromStdString(figures.paymentPlainText));
  totalEdit_->setText(QString::fromStdString(figures.totalText));
  interestEdit_->setText(QString::fromStdString(figures.interestText));
  titleLine_->setText(QString::fromStdString(figures.titleLine));
  paymentEdit_->setText(QString::fromStdString(figures.paymentDisplayText));
}

// Typing passes through texts that are no numbers yet, so a failure is shown calmly: the figures
// give way to a hint in the title line, and the input that does not read is marked.
void CalculatorWindow::ShowFailure(calc::LoanFailure failure) {
  MarkInput(amountEdit_,
            calc::ReadNumber(amountEdit_->text().toStdString(), conventions_).has_value());
  MarkInput(rateEdit_, calc::ReadNumber(rateEdit_->text().toStdString(), conventions_).has_value());
  paymentEdit_->clear();
  totalEdit_->clear();
  interestEdit_->clear();
  titleLine_->setText(FailureMessage(failure));
}

void CalculatorWindow::MarkInput(QLineEdit* input, bool readsAsNumber) {
  if (readsAsNumber) {
    input->setPalette(QPalette());
    input->setToolTip(QString());
    return;
  }
  QPalette marked = input->palette();
  marked.setColor(QPalette::Text, QColor(0xB0, 0x00, 0x20));
  marked.setColor(QPalette::Base, QColor(0xFF, 0xEE, 0xEE));
  input->setPalette(marked);
  input->setToolTip(QStringLiteral("这不是有效的数字"));
}

}  // namespace window
