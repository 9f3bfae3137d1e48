// The recalculation driven through real keys: the event chain, the order of the writes, the
// mended amount edit and zero rate, and the calm reaction to texts that are no numbers.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "fake_automation.h"
#include "fake_desktop_services.h"
#include "form1.h"
#include "typing.h"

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
  void unreadableInputClearsFiguresAndIsMarked_data();
  void unreadableInputClearsFiguresAndIsMarked();
  void correctedInputLosesItsMark();
  void noMessageBoxWhileTyping();
  void makerWebPageOpensTheAddress();

 private:
  QStringList Figures() const;

  FakeDesktopServices desktop_;
  FakeAutomation spreadsheet_{true};
  std::unique_ptr<Form1> form_;
};

void RecalculationTest::init() {
  desktop_.openedUrls.clear();
  desktop_.notices.clear();
  form_ = std::make_unique<Form1>(desktop_, spreadsheet_, loan::NumberConventions{});
  form_->Load();
  form_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void RecalculationTest::cleanup() { form_.reset(); }

QStringList RecalculationTest::Figures() const {
  return {form_->Text4->text(), form_->Text5->text(), form_->Text6->text(), form_->Label8->text()};
}

void RecalculationTest::choosingATermShowsItsFigures() {
  form_->Combo1->setFocus();
  for (int i = 0; i < 9; ++i) QTest::keyClick(form_->Combo1, Qt::Key_Down);
  QCOMPARE(form_->Combo1->currentText(), QString("10年"));
  QCOMPARE(Figures(), QStringList({"1,032.05", "123846.14", "23846.14", "10 万 10 年还款表"}));

  QTest::keyClick(form_->Combo1, Qt::Key_End);
  QCOMPARE(Figures(), QStringList({"501.35", "180486.64", "80486.64", "10 万 30 年还款表"}));
}

void RecalculationTest::typingARateRecalculates() {
  form_->Combo1->setFocus();
  QTest::keyClick(form_->Combo1, Qt::Key_End);
  Retype(form_->Text1, "50");
  Retype(form_->Text3, "0.5");
  QCOMPARE(Figures(), QStringList({"2,997.75", "1079190.95", "579190.95", "50 万 30 年还款表"}));
}

void RecalculationTest::writesEndWithTheDisplayedPayment() {
  QList<QStringList> snapshots;
  connect(form_->Text4, &QLineEdit::textChanged, this, [&] { snapshots << Figures(); });
  form_->Combo1->setFocus();
  for (int i = 0; i < 9; ++i) QTest::keyClick(form_->Combo1, Qt::Key_Down);
  const QStringList last = snapshots.takeLast();
  const QStringList first = snapshots.takeLast();
  // The unrounded payment comes first, before the total, interest and title line change.
  QCOMPARE(first, QStringList({"1032.05117992682", "121335.56", "21335.56", "10 万 9 年还款表"}));
  QCOMPARE(last, QStringList({"1,032.05", "123846.14", "23846.14", "10 万 10 年还款表"}));
}

void RecalculationTest::hiddenButtonRecalculates() {
  form_->Text4->setText("1000");
  form_->Command3->setFocus();
  QTest::keyClick(form_->Command3, Qt::Key_Space);
  QCOMPARE(form_->Text4->text(), QString("8,533.73"));
}

void RecalculationTest::editingTheAmountRecalculates() {
  Retype(form_->Text1, "20");
  QCOMPARE(Figures(), QStringList({"17,067.47", "204809.63", "4809.63", "20 万 1 年还款表"}));
}

void RecalculationTest::leavingTheAmountOrPressingEnterChangesNothing() {
  Retype(form_->Text1, "20");
  const QStringList before = Figures();
  QTest::keyClick(form_->Text1, Qt::Key_Return);
  QCOMPARE(Figures(), before);
  QTest::keyClick(form_->Text1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->Text3);
  QCOMPARE(Figures(), before);
  QCOMPARE(form_->Text1->text(), QString("20"));
}

void RecalculationTest::zeroRateIsInterestFree() {
  Retype(form_->Text1, "12");
  Retype(form_->Text3, "0");
  QCOMPARE(Figures(), QStringList({"10,000.00", "120000.00", "0.00", "12 万 1 年还款表"}));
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
  const QColor normalText = form_->Text1->palette().color(QPalette::Text);
  Retype(form_->Text1, amount);
  Retype(form_->Text3, rate);
  QCOMPARE(Figures(), QStringList({"", "", "", hint}));
  QCOMPARE(form_->Text1->palette().color(QPalette::Text) != normalText, amountMarked);
  QCOMPARE(form_->Text3->palette().color(QPalette::Text) != normalText, rateMarked);
  QCOMPARE(!form_->Text1->toolTip().isEmpty(), amountMarked);
  QCOMPARE(!form_->Text3->toolTip().isEmpty(), rateMarked);
}

void RecalculationTest::correctedInputLosesItsMark() {
  const QColor normalText = form_->Text3->palette().color(QPalette::Text);
  Retype(form_->Text3, "0.3a");
  QVERIFY(form_->Text3->palette().color(QPalette::Text) != normalText);
  QTest::keyClick(form_->Text3, Qt::Key_Backspace);
  QCOMPARE(form_->Text3->palette().color(QPalette::Text), normalText);
  QVERIFY(form_->Text3->toolTip().isEmpty());
  QCOMPARE(Figures(), QStringList({"8,496.73", "101960.71", "1960.71", "10 万 1 年还款表"}));
}

void RecalculationTest::noMessageBoxWhileTyping() {
  Retype(form_->Text3, "0.0.");
  Retype(form_->Text1, "-");
  QVERIFY(desktop_.notices.isEmpty());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void RecalculationTest::makerWebPageOpensTheAddress() {
  form_->OpenMakerWebPage();
  QCOMPARE(desktop_.openedUrls, QStringList({"https://www.varnelo.example/"}));
}

QTEST_MAIN(RecalculationTest)
#include "recalculation_test.moc"
