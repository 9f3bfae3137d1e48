#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The calculator window's controls, found as tests and accessibility tools find them: by their
// object names.
class Controls {
  const QWidget& window_;  // first, since the controls below are found through it

 public:
  explicit Controls(const QWidget& window) : window_(window) {}

  template <typename Control = QWidget>
  Control* Find(const QString& objectName) const {
    auto* control = window_.findChild<Control*>(objectName);
    if (!control) qFatal("The window has no control named %s", qPrintable(objectName));
    return control;
  }

  QLineEdit* const amount = Find<QLineEdit>("Text1");
  QLineEdit* const rate = Find<QLineEdit>("Text3");
  QLineEdit* const payment = Find<QLineEdit>("Text4");
  QLineEdit* const total = Find<QLineEdit>("Text5");
  QLineEdit* const interest = Find<QLineEdit>("Text6");
  QComboBox* const term = Find<QComboBox>("Combo1");
  QPushButton* const scheduleButton = Find<QPushButton>("Command1");
  QPushButton* const tableButton = Find<QPushButton>("Command2");
  QPushButton* const recalculateButton = Find<QPushButton>("Command3");
  QLabel* const titleLine = Find<QLabel>("Label8");
  QPlainTextEdit* const aboutBox = Find<QPlainTextEdit>("Text2");
};
