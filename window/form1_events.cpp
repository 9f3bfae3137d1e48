// The controls' events and the handling each one runs.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "form1.h"
#include "form1_schedule_window.h"
#include "generate_schedule.h"

void Form1::ConnectEvents() {
  connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
  connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3_Change);
  connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  Label8->installEventFilter(this);
  // A double-click on a control stays with it; only the window's background opens the web page.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->setAttribute(Qt::WA_NoMousePropagation);
  }
}

// A new amount must not leave the old figures beside it, so it recalculates as a new rate does.
void Form1::Text1_Change() { Combo1_Click(); }

void Form1::Text3_Change() { Combo1_Click(); }

void Form1::Combo1_Click() { Command3_Click(); }

void Form1::Command3_Click() { Recalculate(); }

void Form1::Command1_Click() {
  Form1ScheduleWindow fields(*this, desktop_, makerWebAddress_.toStdString());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  schedule::GenerateSchedule(fields, spreadsheet_, conventions_);
  QApplication::restoreOverrideCursor();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label8 && event->type() == QEvent::MouseButtonDblClick) {
    Label8_DblClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Form1_DblClick();
}
