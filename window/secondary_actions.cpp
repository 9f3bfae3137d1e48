// The window's minor actions: the notice behind the title line, the web page behind the
// background, and the table-driven calculation behind the hidden button tableButton_.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "calc/number_reading.h"
#include "calc/number_texts.h"
#include "calc/term_rate_table.h"
#include "calc/title_line.h"
#include "window/calculator_window.h"
#include "window/desktop_services.h"

namespace window {

void CalculatorWindow::OnTitleLineDoubleClicked() {
  desktop_.ShowNotice(this,
                      QStringLiteral("本软件使用简单，且为免费软件，不提供技术咨询，谢谢合作！"));
}

void CalculatorWindow::OnBackgroundDoubleClicked() { OpenMakerWebPage(); }

// The payment comes from a table of payments per 万, written once with two decimals; the total
// and the interest follow from that text.
void CalculatorWindow::OnTableCalculationClicked() {
  const auto number = [this](const QLineEdit* field) {
    return calc::ReadNumber(field->text().toStdString(), conventions_);
  };
  const auto amount = number(amountEdit_);
  if (!amount) return ShowFailure(calc::LoanFailure::AmountNotANumber);
  if (std::floor(*amount) < 0) {
    desktop_.ShowNotice(this, QStringLiteral("贷款不能小于零！"));
    return;
  }
  const auto filled = calc::FillTermRateTable(rateEdit_->text().toStdString(), conventions_);
  if (const auto* failure = std::get_if<calc::LoanFailure>(&filled)) return ShowFailure(*failure);
  const int index = termList_->currentIndex();
  if (index < 0 || index >= calc::kTermCount) {
    return ShowFailure(calc::LoanFailure::TermOutOfRange);
  }
  const double perWan = std::get<calc::TermRateTable>(filled)[static_cast<std::size_t>(index + 1)];

  const auto text = [this](double value) {
    return QString::fromStdString(calc::TwoDecimalText(value, conventions_));
  };
  paymentEdit_->setText(text(*amount * perWan));
  const auto payment = number(paymentEdit_);
  if (!payment) return ShowFailure(calc::LoanFailure::Overflow);
  totalEdit_->setText(text(*payment * calc::kMonthsPerYear * (index + 1)));
  const auto total = number(totalEdit_);
  if (!total) return ShowFailure(calc::LoanFailure::Overflow);
  interestEdit_->setText(text(*total - *amount * calc::kYuanPerWan));
  titleLine_->setText(
      QString::fromStdString(calc::TitleLine(amountEdit_->text().toStdString(), index)));
}

}  // namespace window
