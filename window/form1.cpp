#include "form1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "desktop_services.h"

Form1::Form1(DesktopServices& desktop, sheet::XlAutomation& spreadsheet,
             loan::NumberConventions conventions, QWidget* parent)
    : QWidget(parent),
      Label1(new QLabel(this)),
      Text1(new QLineEdit(this)),
      Label7(new QLabel(this)),
      Label2(new QLabel(this)),
      Combo1(new QComboBox(this)),
      Label3(new QLabel(this)),
      Text3(new QLineEdit(this)),
      Label4(new QLabel(this)),
      Text4(new QLineEdit(this)),
      Label5(new QLabel(this)),
      Text5(new QLineEdit(this)),
      Label6(new QLabel(this)),
      Text6(new QLineEdit(this)),
      Command1(new QPushButton(this)),
      Label8(new QLabel(this)),
      Text2(new QPlainTextEdit(this)),
      Command3(new QPushButton(this)),
      Command2(new QPushButton(this)),
      desktop_(desktop),
      spreadsheet_(spreadsheet),
      conventions_(std::move(conventions)) {
  LayOutControls();
  SetFocusOrder();
  ConnectEvents();
}

void Form1::ShowCentred() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
  show();
}

void Form1::OpenMakerWebPage() { desktop_.OpenUrl(makerWebAddress_); }
