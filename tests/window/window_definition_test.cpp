// The window as defined: controls, places and sizes, frame, focus order, and the start-up's term
// list with its first figures.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "controls.h"
#include "support/fake_automation.h"
#include "support/fake_desktop_services.h"
#include "support/recording_log.h"
#include "window/calculator_window.h"

class WindowDefinitionTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereDefined_data();
  void controlsStandWhereDefined();
  void labelsAreSizedToTheirText();
  void frameIsAFixedDialog();
  void frameIsCentredOnTheScreen();
  void textBoxesAreRightAligned();
  void titleLineHasItsTooltip();
  void focusFollowsTheDefinedOrder();
  void startUpFillsTheTermListAndTheFirstFigures();
  void openingFiguresTakeTheDesktopsDecimalPoint_data();
  void openingFiguresTakeTheDesktopsDecimalPoint();

 private:
  FakeDesktopServices desktop_;
  RecordingLog log_;
  FakeAutomation spreadsheet_{true};
};

void WindowDefinitionTest::controlsStandWhereDefined_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QRect>("geometry");
  // Pixels at 15 twips a pixel.
  QTest::newRow("Text1") << "10" << QRect(80, 8, 49, 25);
  QTest::newRow("Combo1") << "" << QRect(272, 8, 81, 20);
  QTest::newRow("Text3") << "0.3675" << QRect(80, 48, 81, 25);
  QTest::newRow("Text4") << "" << QRect(272, 48, 81, 25);
  QTest::newRow("Text5") << "" << QRect(80, 88, 81, 25);
  QTest::newRow("Text6") << "" << QRect(272, 88, 81, 25);
  QTest::newRow("Command1") << "还款表" << QRect(16, 128, 337, 33);
  QTest::newRow("Label8") << "借款金额" << QRect(40, 176, 280, 12);
  QTest::newRow("Text2") << "" << QRect(8, 224, 481, 185);
  QTest::newRow("Command3") << "Command3" << QRect(192, 240, 113, 41);
  QTest::newRow("Command2") << "计算" << QRect(32, 248, 113, 33);
}

QString TextOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
  if (auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
  return qobject_cast<const QPlainTextEdit*>(control)->toPlainText();
}

void WindowDefinitionTest::controlsStandWhereDefined() {
  QFETCH(QString, text);
  QFETCH(QRect, geometry);
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  QCOMPARE(form.logicalDpiX(), 96);
  const auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isEnabled());
  QVERIFY(!control->isHidden());
  // The figures' initial texts give way to the first recalculation, so only the rest is checked.
  if (!text.isEmpty()) QCOMPARE(TextOf(control), text);
}

void WindowDefinitionTest::labelsAreSizedToTheirText() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  const struct {
    QLabel* label;
    QString text;
    QPoint place;
  } labels[] = {
      {c.Find<QLabel>("Label1"), "借款金额", {16, 16}},
      {c.Find<QLabel>("Label7"), "万元", {136, 16}},
      {c.Find<QLabel>("Label2"), "借款年限", {200, 16}},
      {c.Find<QLabel>("Label3"), "月 利 率", {16, 56}},
      {c.Find<QLabel>("Label4"), "月 供 额", {200, 56}},
      {c.Find<QLabel>("Label5"), "还款金额", {16, 88}},
      {c.Find<QLabel>("Label6"), "总 利 息", {200, 88}},
  };
  for (const auto& [label, text, place] : labels) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
  }
}

void WindowDefinitionTest::frameIsAFixedDialog() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.size(), QSize(372, 208));
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
  QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(form.windowTitle(), QString("Varnelo--按揭贷款计算-https://www.varnelo.example/"));
  QVERIFY(!form.windowIcon().isNull());
}

void WindowDefinitionTest::frameIsCentredOnTheScreen() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // A window manager may still be placing the window once it shows.
  const auto offCentre = [&form] {
    return form.frameGeometry().center() - form.screen()->availableGeometry().center();
  };
  QTRY_VERIFY2(
      offCentre().manhattanLength() == 0,
      qPrintable(QString("off centre by %1, %2").arg(offCentre().x()).arg(offCentre().y())));
  QVERIFY(form.frameGeometry().height() > form.height());  // there was a frame to centre
}

void WindowDefinitionTest::textBoxesAreRightAligned() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  for (const QLineEdit* edit : {c.amount, c.rate, c.payment, c.total, c.interest}) {
    QVERIFY2(edit->alignment() & Qt::AlignRight, qPrintable(edit->objectName()));
  }
}

void WindowDefinitionTest::titleLineHasItsTooltip() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  QCOMPARE(c.titleLine->toolTip(), QString("双击可查看计算方法"));
  QVERIFY(c.titleLine->alignment() & Qt::AlignHCenter);
}

void WindowDefinitionTest::focusFollowsTheDefinedOrder() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), c.amount);

  QStringList visited;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // The hidden controls below the client area stay within the keyboard's reach.
  QCOMPARE(visited, QStringList({"Text3", "Text4", "Text5", "Text6", "Command1", "Command2",
                                 "Combo1", "Command3", "Text2", "Text1"}));
}

void WindowDefinitionTest::startUpFillsTheTermListAndTheFirstFigures() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  form.Load();
  QCOMPARE(c.term->count(), 30);
  QCOMPARE(c.term->itemText(0), QString("1年"));
  QCOMPARE(c.term->itemText(9), QString("10年"));
  QCOMPARE(c.term->itemText(29), QString("30年"));
  QCOMPARE(c.term->currentIndex(), 0);
  QVERIFY(!c.term->isEditable());
  QCOMPARE(c.payment->text(), QString("8,533.73"));
  QCOMPARE(c.total->text(), QString("102404.81"));
  QCOMPARE(c.interest->text(), QString("2404.81"));
  QCOMPARE(c.titleLine->text(), QString("10 万 1 年还款表"));
}

void WindowDefinitionTest::openingFiguresTakeTheDesktopsDecimalPoint_data() {
  QTest::addColumn<QString>("decimalPoint");
  QTest::addColumn<QString>("groupSeparator");
  QTest::addColumn<QStringList>("opening");
  QTest::newRow("point") << "."
                         << "," << QStringList({"0.3675", "1110.06", "127512.00", "27512.00"});
  QTest::newRow("comma") << ","
                         << "." << QStringList({"0,3675", "1110,06", "127512,00", "27512,00"});
  // Settings that leave the decimal point empty keep ours, rather than run the digits together
  // into a rate of 3675.
  QTest::newRow("empty") << ""
                         << "," << QStringList({"0.3675", "1110.06", "127512.00", "27512.00"});
}

void WindowDefinitionTest::openingFiguresTakeTheDesktopsDecimalPoint() {
  QFETCH(QString, decimalPoint);
  QFETCH(QString, groupSeparator);
  QFETCH(QStringList, opening);
  calc::NumberConventions conventions;
  conventions.decimalPoint = decimalPoint.toStdString();
  conventions.groupSeparator = groupSeparator.toStdString();
  window::CalculatorWindow form(desktop_, spreadsheet_, conventions, log_);
  const Controls c(form);
  QCOMPARE(QStringList({c.rate->text(), c.payment->text(), c.total->text(), c.interest->text()}),
           opening);
}

QTEST_MAIN(WindowDefinitionTest)
#include "window_definition_test.moc"
