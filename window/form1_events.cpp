// The controls' events and the handling each one runs.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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
