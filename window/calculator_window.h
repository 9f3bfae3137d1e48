#pragma once

#include <QWidget>

#include "calc/loan_figures.h"
#include "calc/number_conventions.h"
#include "sheet/reason_log.h"

namespace sheet {
class XlAutomation;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace window {

class DesktopServices;

// The calculator's one window. Its controls hold the program's whole state: the inputs and the
// figures are their texts, the term is the list's selection, and the title line is a label. Each
// control keeps its old name as its object name, by which tests and accessibility tools find it.
class CalculatorWindow : public QWidget {
  Q_OBJECT

 public:
  CalculatorWindow(DesktopServices& desktop, sheet::XlAutomation& spreadsheet,
                   calc::NumberConventions conventions, sheet::ReasonLog& log,
                   QWidget* parent = nullptr);

  // The start-up, run once before the window is first shown.
  void Load();

  // Shows the window centred on its screen.
  void ShowCentred();

  // What a click of the hidden recalculation button does: the figures for the inputs as they
  // stand.
  void Recalculate();

  // Opens the maker's home page in the user's browser without waiting for it.
  void OpenMakerWebPage();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ScheduleFields;

  void LayOutControls();
  void SetFocusOrder();
  void ConnectEvents();

  void OnAmountChanged();
  void OnRateChanged();
  void OnTermChosen();
  void OnRecalculateClicked();
  void OnScheduleClicked();
  void OnTableCalculationClicked();
  void OnTitleLineDoubleClicked();
  void OnBackgroundDoubleClicked();
  void OnFiguresChanged();

  void ShowFigures(const calc::LoanFigures& figures);
  void ShowFailure(calc::LoanFailure failure);
  void MarkInput(QLineEdit* input, bool readsAsNumber);

  QLabel* const amountLabel_;
  QLineEdit* const amountEdit_;
  QLabel* const amountUnitLabel_;
  QLabel* const termLabel_;
  QComboBox* const termList_;
  QLabel* const rateLabel_;
  QLineEdit* const rateEdit_;
  QLabel* const paymentLabel_;
  QLineEdit* const paymentEdit_;
  QLabel* const totalLabel_;
  QLineEdit* const totalEdit_;
  QLabel* const interestLabel_;
  QLineEdit* const interestEdit_;
  QPushButton* const scheduleButton_;
  QLabel* const titleLine_;
  QPlainTextEdit* const aboutBox_;
  QPushButton* const recalculateButton_;
  QPushButton* const tableButton_;

  DesktopServices& desktop_;
  sheet::XlAutomation& spreadsheet_;
  const calc::NumberConventions conventions_;
  sheet::ReasonLog& log_;
  QString makerWebAddress_;
  // Whether the start-up found a spreadsheet application; without one the schedule button stays
  // greyed for the whole run.
  bool spreadsheetFound_ = true;
  bool pressUnderWay_ = false;
  // Whether the schedule button's latest click began while a press ran.
  bool clickBeganDuringAPress_ = false;
};

}  // namespace window
