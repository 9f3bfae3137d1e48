// The window as defined: controls, places and sizes, frame, focus order, and the start-up's term
// list with its first figures.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "fake_automation.h"
#include "fake_desktop_services.h"
#include "form1.h"

class Form1DefinitionTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereDefined_data();
  void controlsStandWhereDefined();
  void labelsAreSizedToTheirText();
  void frameIsAFixedCentredDialog();
  void textBoxesAreRightAligned();
  void titleLineHasItsTooltip();
  void focusFollowsTheDefinedOrder();
  void startUpFillsTheTermListAndTheFirstFigures();

 private:
  FakeDesktopServices desktop_;
  FakeAutomation spreadsheet_{true};
};

void Form1DefinitionTest::controlsStandWhereDefined_data() {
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

void Form1DefinitionTest::controlsStandWhereDefined() {
  QFETCH(QString, text);
  QFETCH(QRect, geometry);
  Form1 form(desktop_, spreadsheet_, {});
  QCOMPARE(form.logicalDpiX(), 96);
  const auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isEnabled());
  QVERIFY(!control->isHidden());
  // The figures' initial texts give way to the first recalculation, so only the rest is checked.
  if (!text.isEmpty()) QCOMPARE(TextOf(control), text);
}

void Form1DefinitionTest::labelsAreSizedToTheirText() {
  Form1 form(desktop_, spreadsheet_, {});
  const struct {
    QLabel* label;
    QString text;
    QPoint place;
  } labels[] = {
      {form.Label1, "借款金额", {16, 16}},  {form.Label7, "万元", {136, 16}},
      {form.Label2, "借款年限", {200, 16}}, {form.Label3, "月 利 率", {16, 56}},
      {form.Label4, "月 供 额", {200, 56}}, {form.Label5, "还款金额", {16, 88}},
      {form.Label6, "总 利 息", {200, 88}},
  };
  for (const auto& [label, text, place] : labels) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
  }
}

void Form1DefinitionTest::frameIsAFixedCentredDialog() {
  Form1 form(desktop_, spreadsheet_, {});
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
  const QRect screen = form.screen()->availableGeometry();
  // Within the few pixels of the frame that the window manager adds around it.
  QVERIFY(qAbs(form.frameGeometry().center().x() - screen.center().x()) <= 4);
  QVERIFY(qAbs(form.frameGeometry().center().y() - screen.center().y()) <= 4);
}

void Form1DefinitionTest::textBoxesAreRightAligned() {
  Form1 form(desktop_, spreadsheet_, {});
  for (const QLineEdit* edit : {form.Text1, form.Text3, form.Text4, form.Text5, form.Text6}) {
    QVERIFY2(edit->alignment() & Qt::AlignRight, qPrintable(edit->objectName()));
  }
}

void Form1DefinitionTest::titleLineHasItsTooltip() {
  Form1 form(desktop_, spreadsheet_, {});
  QCOMPARE(form.Label8->toolTip(), QString("双击可查看计算方法"));
  QVERIFY(form.Label8->alignment() & Qt::AlignHCenter);
}

void Form1DefinitionTest::focusFollowsTheDefinedOrder() {
  Form1 form(desktop_, spreadsheet_, {});
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), form.Text1);

  QStringList visited;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // The hidden controls below the client area stay within the keyboard's reach.
  QCOMPARE(visited, QStringList({"Text3", "Text4", "Text5", "Text6", "Command1", "Command2",
                                 "Combo1", "Command3", "Text2", "Text1"}));
}

void Form1DefinitionTest::startUpFillsTheTermListAndTheFirstFigures() {
  Form1 form(desktop_, spreadsheet_, {});
  form.Load();
  QCOMPARE(form.Combo1->count(), 30);
  QCOMPARE(form.Combo1->itemText(0), QString("1年"));
  QCOMPARE(form.Combo1->itemText(9), QString("10年"));
  QCOMPARE(form.Combo1->itemText(29), QString("30年"));
  QCOMPARE(form.Combo1->currentIndex(), 0);
  QVERIFY(!form.Combo1->isEditable());
  QCOMPARE(form.Text4->text(), QString("8,533.73"));
  QCOMPARE(form.Text5->text(), QString("102404.81"));
  QCOMPARE(form.Text6->text(), QString("2404.81"));
  QCOMPARE(form.Label8->text(), QString("10 万 1 年还款表"));
}

QTEST_MAIN(Form1DefinitionTest)
#include "form1_definition_test.moc"
