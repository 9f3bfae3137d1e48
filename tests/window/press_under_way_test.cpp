// What holds while a press runs, apart from the window: its end takes in what came meanwhile with
// the user's input dropped, and a press left by an exception runs nothing on its way out, only
// gives the input, the cursor and the window's flag back.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <stdexcept>

#include "window/press_under_way.h"

namespace {

// Counts the events of the program's own kind that reach it.
class Counter : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++count;
    return true;
  }
  int count = 0;
};

void PostADigit(QLineEdit& field) {
  QCoreApplication::postEvent(
      &field, new QKeyEvent(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9")));
}

}  // namespace

class PressUnderWayTest : public QObject {
  Q_OBJECT

 private slots:
  void itsEndTakesInWhatCameMeanwhileAndDropsTheInput();
  void aPressLeftByAnExceptionRunsNothingOnItsWayOut();
};

void PressUnderWayTest::itsEndTakesInWhatCameMeanwhileAndDropsTheInput() {
  QLineEdit field(QStringLiteral("10"));
  Counter counter;
  bool underWay = false;
  {
    window::PressUnderWay press(underWay);
    QVERIFY(underWay);
    QVERIFY(QApplication::overrideCursor());
    PostADigit(field);
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    press.End();
    QCOMPARE(counter.count, 1);
    QVERIFY(underWay);
  }
  QVERIFY(!underWay);
  QVERIFY(!QApplication::overrideCursor());
  QCOMPARE(field.text(), QString("10"));
  PostADigit(field);
  QCoreApplication::processEvents();
  QCOMPARE(field.text(), QString("109"));
}

void PressUnderWayTest::aPressLeftByAnExceptionRunsNothingOnItsWayOut() {
  QLineEdit field(QStringLiteral("10"));
  Counter counter;
  bool underWay = false;
  try {
    const window::PressUnderWay press(underWay);
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    throw std::runtime_error("the schedule failed");
  } catch (const std::runtime_error&) {
  }
  QCOMPARE(counter.count, 0);
  QVERIFY(!underWay);
  QVERIFY(!QApplication::overrideCursor());
  PostADigit(field);
  QCoreApplication::processEvents();
  QCOMPARE(counter.count, 1);
  QCOMPARE(field.text(), QString("109"));
}

QTEST_MAIN(PressUnderWayTest)
#include "press_under_way_test.moc"
