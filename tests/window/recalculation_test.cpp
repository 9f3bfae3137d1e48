// The recalculation driven through real keys: the event chain, the order of the writes, the
// mended amount edit and zero rate, and the calm reaction to texts that are no numbers.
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

class RecalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void choosingATermShowsItsFigures();
  void typingARateRecalculates();
  void writesEndWithTheDisplayedPayment();
  void hiddenButtonRecalculates();
  void editingTheAmountRecalculates();
  void leavingTheAmountOrPressingEnterChangesNothing();
  void zeroRateIsInterestFree();
  void longFigureShowsItsLeadingDigits();
  void unreadableInputClearsFiguresAndIsMarked_data();
  void unreadableInputClearsFiguresAndIsMarked();
  void correctedInputLosesItsMark();
  void noMessageBoxWhileTyping();
  void makerWebPageOpensTheAddress();

 private:
  QStringList Figures() const;

  FakeDesktopServices desktop_;
  RecordingLog log_;
  FakeAutomation spreadsheet_{true};
  std::unique_ptr<window::CalculatorWindow> form_;
  std::unique_ptr<Controls> c_;
};

void RecalculationTest::init() {
  desktop_.openedUrls.clear();
  desktop_.notices.clear();
  form_ = std::make_unique<window::CalculatorWindow>(desktop_, spreadsheet_,
                                                     calc::NumberConventions{}, log_);
  c_ = std::make_unique<Controls>(*form_);
  form_->Load();
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void RecalculationTest::cleanup() { form_.reset(); }

QStringList RecalculationTest::Figures() const {
  return {c_->payment->text(), c_->total->text(), c_->interest->text(), c_->titleLine->text()};
}

void RecalculationTest::choosingATermShowsItsFigures() {
  c_->term->setFocus();
  for (int i = 0; i < 9; ++i) QTest::keyClick(c_->term, Qt::Key_Down);
  QCOMPARE(c_->term->currentText(), QString("10年"));
  QCOMPARE(Figures(), QStringList({"1,032.05", "123846.14", "23846.14", "10 万 10 年还款表"}));

  QTest::keyClick(c_->term, Qt::Key_End);
  QCOMPARE(Figures(), QStringList({"501.35", "180486.64", "80486.64", "10 万 30 年还款表"}));
}

void RecalculationTest::typingARateRecalculates() {
  c_->term->setFocus();
  QTest::keyClick(c_->term, Qt::Key_End);
  Retype(c_->amount, "50");
  Retype(c_->rate, "0.5");
  QCOMPARE(Figures(), QStringList({"2,997.75", "1079190.95", "579190.95", "50 万 30 年还款表"}));
}

void RecalculationTest::writesEndWithTheDisplayedPayment() {
  QList<QStringList> snapshots;
  connect(c_->payment, &QLineEdit::textChanged, this, [&] { snapshots << Figures(); });
  c_->term->setFocus();
  for (int i = 0; i < 9; ++i) QTest::keyClick(c_->term, Qt::Key_Down);
  const QStringList last = snapshots.takeLast();
  const QStringList first = snapshots.takeLast();
  // The unrounded payment comes first, before the total, interest and title line change.
  QCOMPARE(first, QStringList({"1032.05117992682", "121335.56", "21335.56", "10 万 9 年还款表"}));
  QCOMPARE(last, QStringList({"1,032.05", "123846.14", "23846.14", "10 万 10 年还款表"}));
}

void RecalculationTest::hiddenButtonRecalculates() {
  c_->payment->setText("1000");
  c_->recalculateButton->setFocus();
  QTest::keyClick(c_->recalculateButton, Qt::Key_Space);
  QCOMPARE(c_->payment->text(), QString("8,533.73"));
}

void RecalculationTest::editingTheAmountRecalculates() {
  Retype(c_->amount, "20");
  QCOMPARE(Figures(), QStringList({"17,067.47", "204809.63", "4809.63", "20 万 1 年还款表"}));
}

void RecalculationTest::leavingTheAmountOrPressingEnterChangesNothing() {
  Retype(c_->amount, "20");
  const QStringList before = Figures();
  QTest::keyClick(c_->amount, Qt::Key_Return);
  QCOMPARE(Figures(), before);
  QTest::keyClick(c_->amount, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), c_->rate);
  QCOMPARE(Figures(), before);
  QCOMPARE(c_->amount->text(), QString("20"));
}

void RecalculationTest::zeroRateIsInterestFree() {
  Retype(c_->amount, "12");
  Retype(c_->rate, "0");
  QCOMPARE(Figures(), QStringList({"10,000.00", "120000.00", "0.00", "12 万 1 年还款表"}));
}

void RecalculationTest::longFigureShowsItsLeadingDigits() {
  QVERIFY(c_->total->toolTip().isEmpty());
  Retype(c_->amount, "100000000");
  for (QLineEdit* figure : {c_->payment, c_->total, c_->interest}) {
    QCOMPARE(figure->cursorPosition(), 0);
    QCOMPARE(figure->toolTip(), figure->text());
  }
  // A figure typed by hand keeps the cursor where the typing goes.
  Retype(c_->total, "123456789012345");
  QCOMPARE(c_->total->cursorPosition(), 15);
  Retype(c_->amount, "10");
  QVERIFY(c_->total->toolTip().isEmpty());
}

void RecalculationTest::unreadableInputClearsFiguresAndIsMarked_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("rate");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("amountMarked");
  QTest::addColumn<bool>("rateMarked");
  QTest::newRow("empty rate") << "10"
                              << ""
                              << "请输入有效的月利率" << false << true;
  QTest::newRow("lone point") << "10"
                              << "."
                              << "请输入有效的月利率" << false << true;
  QTest::newRow("letters in amount") << "10万"
                                     << "0.3675"
                                     << "请输入有效的借款金额" << true << false;
  QTest::newRow("both") << ""
                        << "x"
                        << "请输入有效的借款金额" << true << true;
  QTest::newRow("too large") << "1e305"
                             << "0.3675"
                             << "数值过大，无法计算" << false << false;
}

void RecalculationTest::unreadableInputClearsFiguresAndIsMarked() {
  QFETCH(QString, amount);
  QFETCH(QString, rate);
  QFETCH(QString, hint);
  QFETCH(bool, amountMarked);
  QFETCH(bool, rateMarked);
  const QColor normalText = c_->amount->palette().color(QPalette::Text);
  Retype(c_->amount, amount);
  Retype(c_->rate, rate);
  QCOMPARE(Figures(), QStringList({"", "", "", hint}));
  QCOMPARE(c_->amount->palette().color(QPalette::Text) != normalText, amountMarked);
  QCOMPARE(c_->rate->palette().color(QPalette::Text) != normalText, rateMarked);
  QCOMPARE(!c_->amount->toolTip().isEmpty(), amountMarked);
  QCOMPARE(!c_->rate->toolTip().isEmpty(), rateMarked);
}

void RecalculationTest::correctedInputLosesItsMark() {
  const QColor normalText = c_->rate->palette().color(QPalette::Text);
  Retype(c_->rate, "0.3a");
  QVERIFY(c_->rate->palette().color(QPalette::Text) != normalText);
  QTest::keyClick(c_->rate, Qt::Key_Backspace);
  QCOMPARE(c_->rate->palette().color(QPalette::Text), normalText);
  QVERIFY(c_->rate->toolTip().isEmpty());
  QCOMPARE(Figures(), QStringList({"8,496.73", "101960.71", "1960.71", "10 万 1 年还款表"}));
}

void RecalculationTest::noMessageBoxWhileTyping() {
  Retype(c_->rate, "0.0.");
  Retype(c_->amount, "-");
  QVERIFY(desktop_.notices.isEmpty());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void RecalculationTest::makerWebPageOpensTheAddress() {
  form_->OpenMakerWebPage();
  QCOMPARE(desktop_.openedUrls, QStringList({"https://www.varnelo.example/"}));
}

QTEST_MAIN(RecalculationTest)
#include "recalculation_test.moc"
