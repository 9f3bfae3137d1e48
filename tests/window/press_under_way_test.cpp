// What holds while a press runs, apart from the window: its end takes in what came meanwhile with
// the user's input dropped, however long that takes on a busy machine, and a press left by an
// exception runs nothing on its way out, only gives the input, the cursor and the window's flag
// back.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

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

// Takes long over each event of the program's own kind, as a busy machine does, and then has
// something handed over in a later round of the event loop, as the platform hands input over.
class SlowRound : public QObject {
 public:
  explicit SlowRound(std::function<void()> next) : next_(std::move(next)) {}
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QTimer::singleShot(0, this, next_);
    return true;
  }

 private:
  std::function<void()> next_;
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
  void itsEndDropsTheInputOfEveryRoundHoweverLongOneTakes();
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

void PressUnderWayTest::itsEndDropsTheInputOfEveryRoundHoweverLongOneTakes() {
  QLineEdit field(QStringLiteral("10"));
  SlowRound slow([&field] { PostADigit(field); });
  bool underWay = false;
  {
    window::PressUnderWay press(underWay);
    QCoreApplication::postEvent(&slow, new QEvent(QEvent::User));
    press.End();
  }
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QCOMPARE(field.text(), QString("10"));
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
