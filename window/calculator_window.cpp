#include "window/calculator_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "window/desktop_services.h"
#include "window/frame_centring.h"

namespace window {

CalculatorWindow::CalculatorWindow(DesktopServices& desktop, sheet::XlAutomation& spreadsheet,
                                   calc::NumberConventions conventions, sheet::ReasonLog& log,
                                   QWidget* parent)
    : QWidget(parent),
      amountLabel_(new QLabel(this)),
      amountEdit_(new QLineEdit(this)),
      amountUnitLabel_(new QLabel(this)),
      termLabel_(new QLabel(this)),
      termList_(new QComboBox(this)),
      rateLabel_(new QLabel(this)),
      rateEdit_(new QLineEdit(this)),
      paymentLabel_(new QLabel(this)),
      paymentEdit_(new QLineEdit(this)),
      totalLabel_(new QLabel(this)),
      totalEdit_(new QLineEdit(this)),
      interestLabel_(new QLabel(this)),
      interestEdit_(new QLineEdit(this)),
      scheduleButton_(new QPushButton(this)),
      titleLine_(new QLabel(this)),
      aboutBox_(new QPlainTextEdit(this)),
      recalculateButton_(new QPushButton(this)),
      tableButton_(new QPushButton(this)),
      desktop_(desktop),
      spreadsheet_(spreadsheet),
      conventions_(std::move(conventions)),
      log_(log) {
  LayOutControls();
  SetFocusOrder();
  ConnectEvents();
}

void CalculatorWindow::ShowCentred() { ShowFrameCentred(*this); }

void CalculatorWindow::OpenMakerWebPage() { desktop_.OpenUrl(makerWebAddress_); }

}  // namespace window
