// The controls' events and the handling each one runs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "calc/number_reading.h"
#include "schedule/generate_schedule.h"
#include "window/calculator_window.h"
#include "window/desktop_services.h"
#include "window/figure_field.h"
#include "window/press_under_way.h"
#include "window/schedule_fields.h"

namespace window {

void CalculatorWindow::ConnectEvents() {
  connect(amountEdit_, &QLineEdit::textChanged, this, &CalculatorWindow::OnAmountChanged);
  connect(rateEdit_, &QLineEdit::textChanged, this, &CalculatorWindow::OnRateChanged);
  connect(termList_, &QComboBox::activated, this, &CalculatorWindow::OnTermChosen);
  connect(recalculateButton_, &QPushButton::clicked, this, &CalculatorWindow::OnRecalculateClicked);
  connect(scheduleButton_, &QPushButton::pressed, this,
          [this] { clickBeganDuringAPress_ = pressUnderWay_; });
  connect(scheduleButton_, &QPushButton::clicked, this, &CalculatorWindow::OnScheduleClicked);
  connect(tableButton_, &QPushButton::clicked, this, &CalculatorWindow::OnTableCalculationClicked);
  for (QLineEdit* figure : {paymentEdit_, totalEdit_, interestEdit_}) {
    connect(figure, &QLineEdit::textChanged, this, &CalculatorWindow::OnFiguresChanged);
    connect(figure, &QLineEdit::textChanged, this, [figure] { ShowFigureFromItsStart(*figure); });
  }
  titleLine_->installEventFilter(this);
  // A double-click on a control stays with it; only the window's background opens the web page.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->setAttribute(Qt::WA_NoMousePropagation);
  }
}

// A new amount must not leave the old figures beside it, so it recalculates as a new rate does.
void CalculatorWindow::OnAmountChanged() { OnTermChosen(); }

void CalculatorWindow::OnRateChanged() { OnTermChosen(); }

void CalculatorWindow::OnTermChosen() { OnRecalculateClicked(); }

void CalculatorWindow::OnRecalculateClicked() { Recalculate(); }

// Steps that fail while the workbook still reaches the user pass without a word; a press that
// reaches nobody says so, its reasons in the log. A click of the button that began while a press
// ran, which no input can make but an accessibility tool may, starts nothing, even where it ends
// after the press: the tool's press of a button is pressed at once and clicked a moment later.
// Every click is pressed first, so a click of the user's own after the press goes through.
void CalculatorWindow::OnScheduleClicked() {
  if (pressUnderWay_ || clickBeganDuringAPress_) return;
  auto outcome = schedule::ScheduleOutcome::kShown;
  {
    PressUnderWay press(pressUnderWay_);
    ScheduleFields fields(*this, desktop_, makerWebAddress_.toStdString());
    outcome = schedule::GenerateSchedule(fields, spreadsheet_, conventions_, log_);
    press.End();
  }
  if (outcome == schedule::ScheduleOutcome::kShownNowhere) {
    desktop_.ShowNotice(this, QStringLiteral("还款表未能打开。"));
  }
}

// A schedule needs figures to be built from: the button acts only while all three read as numbers,
// whichever way they were written or cleared, and never without a spreadsheet application.
void CalculatorWindow::OnFiguresChanged() {
  const auto reads = [this](const QLineEdit* field) {
    return calc::ReadNumber(field->text().toStdString(), conventions_).has_value();
  };
  scheduleButton_->setEnabled(spreadsheetFound_ && reads(paymentEdit_) && reads(totalEdit_) &&
                              reads(interestEdit_));
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == titleLine_ && event->type() == QEvent::MouseButtonDblClick) {
    OnTitleLineDoubleClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnBackgroundDoubleClicked();
}

}  // namespace window
