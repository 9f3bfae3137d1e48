// The minor actions through real double-clicks and key presses: the notice of the title line, the
// web page from the background only, and the table-driven calculation of the hidden button.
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

class SecondaryActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void doubleClickOnTitleLineShowsTheNotice();
  void doubleClickOnTheBackgroundOpensTheWebPage_data();
  void doubleClickOnTheBackgroundOpensTheWebPage();
  void doubleClickOnAControlOpensNothing_data();
  void doubleClickOnAControlOpensNothing();
  void hiddenButtonGivesTableDrivenFigures_data();
  void hiddenButtonGivesTableDrivenFigures();
  void negativeAmountIsRefusedAndChangesNothing();
  void unreadableRateGetsTheCalmReaction();

 private:
  void PressTableButton();
  QStringList Figures() const;

  std::unique_ptr<FakeDesktopServices> desktop_;
  RecordingLog log_;
  FakeAutomation spreadsheet_{false};  // the schedule button is greyed, as without a spreadsheet
  std::unique_ptr<window::CalculatorWindow> form_;
  std::unique_ptr<Controls> c_;
};

void SecondaryActionsTest::init() {
  desktop_ = std::make_unique<FakeDesktopServices>();
  form_ = std::make_unique<window::CalculatorWindow>(*desktop_, spreadsheet_,
                                                     calc::NumberConventions{}, log_);
  c_ = std::make_unique<Controls>(*form_);
  form_->Load();
  desktop_->notices.clear();
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void SecondaryActionsTest::cleanup() {
  form_.reset();
  desktop_.reset();
}

// The button lies below the client area, so the keyboard is the way to it.
void SecondaryActionsTest::PressTableButton() {
  c_->scheduleButton->setEnabled(true);
  c_->scheduleButton->setFocus();
  QTest::keyClick(c_->scheduleButton, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), c_->tableButton);
  QTest::keyClick(c_->tableButton, Qt::Key_Space);
  c_->scheduleButton->setEnabled(false);
}

QStringList SecondaryActionsTest::Figures() const {
  return {c_->payment->text(), c_->total->text(), c_->interest->text(), c_->titleLine->text()};
}

void SecondaryActionsTest::doubleClickOnTitleLineShowsTheNotice() {
  QTest::mouseDClick(c_->titleLine, Qt::LeftButton);
  QCOMPARE(desktop_->notices,
           QStringList({"本软件使用简单，且为免费软件，不提供技术咨询，谢谢合作！"}));
  QVERIFY(desktop_->openedUrls.isEmpty());
}

void SecondaryActionsTest::doubleClickOnTheBackgroundOpensTheWebPage_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QStringList>("opened");
  QTest::newRow("left button") << Qt::LeftButton << QStringList({"https://www.varnelo.example/"});
  QTest::newRow("right button") << Qt::RightButton << QStringList();
}

void SecondaryActionsTest::doubleClickOnTheBackgroundOpensTheWebPage() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QStringList, opened);
  QTest::mouseDClick(form_.get(), button, {}, QPoint(360, 200));
  QCOMPARE(desktop_->openedUrls, opened);
  QVERIFY(desktop_->notices.isEmpty());
}

void SecondaryActionsTest::doubleClickOnAControlOpensNothing_data() {
  QTest::addColumn<QString>("control");
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                           "Text1", "Text3", "Text4", "Text5", "Text6", "Combo1", "Command1"}) {
    QTest::newRow(name) << name;
  }
}

void SecondaryActionsTest::doubleClickOnAControlOpensNothing() {
  QFETCH(QString, control);
  auto* widget = form_->findChild<QWidget*>(control);
  QVERIFY(widget);
  QTest::mouseDClick(widget, Qt::LeftButton);
  if (auto* popup = QApplication::activePopupWidget()) popup->close();
  QVERIFY(desktop_->openedUrls.isEmpty());
  QVERIFY(desktop_->notices.isEmpty());
}

void SecondaryActionsTest::hiddenButtonGivesTableDrivenFigures_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("downPresses");
  QTest::addColumn<QStringList>("figures");
  QTest::newRow("one year") << "10" << 0
                            << QStringList({"8533.73", "102404.76", "2404.76", "10 万 1 年还款表"});
  QTest::newRow("ten years") << "10" << 9
                             << QStringList(
                                    {"1032.05", "123846.00", "23846.00", "10 万 10 年还款表"});
  QTest::newRow("zero amount") << "0" << 0
                               << QStringList({"0.00", "0.00", "0.00", "0 万 1 年还款表"});
}

void SecondaryActionsTest::hiddenButtonGivesTableDrivenFigures() {
  QFETCH(QString, amount);
  QFETCH(int, downPresses);
  QFETCH(QStringList, figures);
  c_->term->setFocus();
  for (int i = 0; i < downPresses; ++i) QTest::keyClick(c_->term, Qt::Key_Down);
  Retype(c_->amount, amount);
  PressTableButton();
  QCOMPARE(Figures(), figures);
  QVERIFY(desktop_->notices.isEmpty());
}

void SecondaryActionsTest::negativeAmountIsRefusedAndChangesNothing() {
  Retype(c_->amount, "-0.5");
  const QStringList before = Figures();
  PressTableButton();
  QCOMPARE(desktop_->notices, QStringList({"贷款不能小于零！"}));
  QCOMPARE(Figures(), before);
}

void SecondaryActionsTest::unreadableRateGetsTheCalmReaction() {
  Retype(c_->rate, "abc");
  PressTableButton();
  QVERIFY(desktop_->notices.isEmpty());
  QCOMPARE(Figures(), QStringList({"", "", "", "请输入有效的月利率"}));
  QVERIFY(!c_->rate->toolTip().isEmpty());
}

QTEST_MAIN(SecondaryActionsTest)
#include "secondary_actions_test.moc"
