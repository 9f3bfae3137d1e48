#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

// Replaces the text of a box as a person does: select all, delete, then type; Latin characters
// as keys, Chinese ones as the input method commits them.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(c);
      QApplication::sendEvent(edit, &commit);
    }
  }
}
