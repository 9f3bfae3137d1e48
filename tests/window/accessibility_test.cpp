// What a screen reader learns of the window: each field named after its label, and the title line
// as status text.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "controls.h"
#include "support/fake_automation.h"
#include "support/fake_desktop_services.h"
#include "support/recording_log.h"
#include "typing.h"
#include "window/calculator_window.h"

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldsAreNamedAfterTheirLabels_data();
  void fieldsAreNamedAfterTheirLabels();
  void titleLineIsStatusText();
  void statusTextFollowsTheTitleLine();

 private:
  FakeDesktopServices desktop_;
  RecordingLog log_;
  FakeAutomation spreadsheet_{true};
};

void AccessibilityTest::fieldsAreNamedAfterTheirLabels_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("name");
  QTest::newRow("Text1") << "Label1"
                         << "借款金额";
  QTest::newRow("Combo1") << "Label2"
                          << "借款年限";
  QTest::newRow("Text3") << "Label3"
                         << "月利率";
  QTest::newRow("Text4") << "Label4"
                         << "月供额";
  QTest::newRow("Text5") << "Label5"
                         << "还款金额";
  QTest::newRow("Text6") << "Label6"
                         << "总利息";
}

void AccessibilityTest::fieldsAreNamedAfterTheirLabels() {
  QFETCH(QString, label);
  QFETCH(QString, name);
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  form.Load();
  QWidget* field = c.Find(QString::fromLatin1(QTest::currentDataTag()));
  QCOMPARE(field->accessibleName(), name);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
  QVERIFY(accessible);
  // On Linux Qt names a drop-down list after its entry; its label comes through the relation.
  if (!qobject_cast<QComboBox*>(field)) QCOMPARE(accessible->text(QAccessible::Name), name);
  // The label is tied to its field, so a reader that follows the relation finds it too.
  QAccessibleInterface* labelling = QAccessible::queryAccessibleInterface(c.Find(label));
  QVERIFY(labelling);
  QCOMPARE(labelling->role(), QAccessible::StaticText);  // only the title line is status text
  bool labelled = false;
  for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
    labelled = labelled || other == labelling;
  }
  QVERIFY(labelled);
}

void AccessibilityTest::titleLineIsStatusText() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  form.Load();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.titleLine);
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), QAccessible::StatusBar);
  QCOMPARE(accessible->text(QAccessible::Name), QString("10 万 1 年还款表"));
  QCOMPARE(accessible->text(QAccessible::Description), QString("双击可查看计算方法"));
}

void AccessibilityTest::statusTextFollowsTheTitleLine() {
  window::CalculatorWindow form(desktop_, spreadsheet_, {}, log_);
  const Controls c(form);
  form.Load();
  form.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.titleLine);
  QVERIFY(accessible);
  Retype(c.amount, "20");
  QCOMPARE(accessible->text(QAccessible::Name), QString("20 万 1 年还款表"));
  Retype(c.rate, "");
  QCOMPARE(accessible->text(QAccessible::Name), QString("请输入有效的月利率"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
