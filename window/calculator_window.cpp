#include "window/calculator_window.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "window/desktop_services.h"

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

void CalculatorWindow::ShowCentred() {
  // Making the window system's window first lets it tell the frame around the client area.
  winId();
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    move(outer.topLeft());  // a window's position is that of its frame
  }
  show();
}

void CalculatorWindow::OpenMakerWebPage() { desktop_.OpenUrl(makerWebAddress_); }

}  // namespace window
