#include "form1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "desktop_services.h"
#include "maker_web_address.h"

Form1::Form1(DesktopServices& desktop, loan::NumberConventions conventions, QWidget* parent)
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
      conventions_(std::move(conventions)) {
  LayOutControls();
  SetFocusOrder();
  ConnectEvents();
}

void Form1::Load() {
  makerWebAddress_ = QString::fromUtf8(kMakerWebAddress);
  for (int years = 1; years <= loan::kTermCount; ++years) {
    Combo1->addItem(QString::number(years) + QStringLiteral("年"));
  }
  Combo1->setCurrentIndex(0);
  Combo1_Click();
  Text1->setFocus();
}

void Form1::ShowCentred() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
  show();
}

void Form1::OpenMakerWebPage() { desktop_.OpenUrl(makerWebAddress_); }
