// The schedule button acts only while figures stand: greyed while an input does not read and the
// figures are cleared, back as soon as they stand again, and never without a spreadsheet
// application.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "controls.h"
#include "support/fake_automation.h"
#include "support/fake_desktop_services.h"
#include "support/recording_log.h"
#include "typing.h"
#include "window/calculator_window.h"

class ScheduleButtonAvailabilityTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void buttonFollowsTheInputs_data();
  void buttonFollowsTheInputs();
  void figuresBackEnableTheButtonAgain();
  void figureEmptiedByHandGreysTheButton();
  void hiddenTableButtonBringsTheFiguresBack();
  void greyedButtonBuildsNothing();
  void withoutSpreadsheetTheButtonStaysGreyed();

 private:
  void Open(bool spreadsheetFound);
  void PressTableButton();

  FakeDesktopServices desktop_;
  RecordingLog log_;
  std::unique_ptr<FakeAutomation> spreadsheet_;
  std::unique_ptr<window::CalculatorWindow> form_;
  std::unique_ptr<Controls> c_;
};

void ScheduleButtonAvailabilityTest::Open(bool spreadsheetFound) {
  spreadsheet_ = std::make_unique<FakeAutomation>(spreadsheetFound);
  form_ = std::make_unique<window::CalculatorWindow>(desktop_, *spreadsheet_,
                                                     calc::NumberConventions{}, log_);
  c_ = std::make_unique<Controls>(*form_);
  form_->Load();
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void ScheduleButtonAvailabilityTest::cleanup() {
  c_.reset();
  form_.reset();
  desktop_.openedUrls.clear();
  desktop_.notices.clear();
}

// The hidden button lies below the client area, out of the mouse's reach.
void ScheduleButtonAvailabilityTest::PressTableButton() {
  c_->tableButton->setFocus();
  QTest::keyClick(c_->tableButton, Qt::Key_Space);
}

void ScheduleButtonAvailabilityTest::buttonFollowsTheInputs_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("rate");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("both read") << "10"
                             << "0.3675" << true;
  QTest::newRow("zero amount") << "0"
                               << "0.3675" << true;
  QTest::newRow("empty rate") << "10"
                              << "" << false;
  QTest::newRow("lone point") << "10"
                              << "." << false;
  QTest::newRow("letters in amount") << "10万"
                                     << "0.3675" << false;
  QTest::newRow("empty amount") << ""
                                << "0.3675" << false;
  QTest::newRow("too large") << "1e305"
                             << "0.3675" << false;
}

void ScheduleButtonAvailabilityTest::buttonFollowsTheInputs() {
  QFETCH(QString, amount);
  QFETCH(QString, rate);
  QFETCH(bool, enabled);
  Open(true);
  QVERIFY(c_->scheduleButton->isEnabled());
  Retype(c_->amount, amount);
  Retype(c_->rate, rate);
  QCOMPARE(c_->scheduleButton->isEnabled(), enabled);
}

void ScheduleButtonAvailabilityTest::figuresBackEnableTheButtonAgain() {
  Open(true);
  Retype(c_->rate, "0.3x");
  QVERIFY(!c_->scheduleButton->isEnabled());
  QTest::keyClick(c_->rate, Qt::Key_Backspace);
  QCOMPARE(c_->payment->text(), QString("8,496.73"));
  QVERIFY(c_->scheduleButton->isEnabled());
}

void ScheduleButtonAvailabilityTest::figureEmptiedByHandGreysTheButton() {
  Open(true);
  Retype(c_->total, "");
  QVERIFY(!c_->scheduleButton->isEnabled());
  Retype(c_->total, "102404.81");
  QVERIFY(c_->scheduleButton->isEnabled());
}

void ScheduleButtonAvailabilityTest::hiddenTableButtonBringsTheFiguresBack() {
  Open(true);
  Retype(c_->interest, "abc");
  QVERIFY(!c_->scheduleButton->isEnabled());
  PressTableButton();
  QCOMPARE(c_->interest->text(), QString("2404.76"));
  QVERIFY(c_->scheduleButton->isEnabled());
}

void ScheduleButtonAvailabilityTest::greyedButtonBuildsNothing() {
  Open(true);
  Retype(c_->rate, "");
  QTest::mouseClick(c_->scheduleButton, Qt::LeftButton);
  QCOMPARE(spreadsheet_->created, 0);
  QVERIFY(desktop_.openedUrls.isEmpty());
  QCOMPARE(c_->titleLine->text(), QString("请输入有效的月利率"));
}

void ScheduleButtonAvailabilityTest::withoutSpreadsheetTheButtonStaysGreyed() {
  Open(false);
  QVERIFY(!c_->scheduleButton->isEnabled());
  Retype(c_->rate, "x");
  Retype(c_->rate, "0.5");
  QCOMPARE(c_->payment->text(), QString("8,606.64"));
  QVERIFY(!c_->scheduleButton->isEnabled());
  PressTableButton();
  QVERIFY(!c_->scheduleButton->isEnabled());
}

QTEST_MAIN(ScheduleButtonAvailabilityTest)
#include "schedule_button_availability_test.moc"
