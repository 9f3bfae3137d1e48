// The number conventions read off the user's locale.
#include "desktop/regional_conventions.h"

#include "calc/number_texts.h"

#include <QtTest>

class RegionalConventionsTest : public QObject {
  Q_OBJECT

 private slots:
  void chineseAndNeutralLocalesGiveTheDefaults();
  void otherLocalesBringTheirSeparators();
  void indianGroupingIsRead();
  void platformFormsComeOnTop_data();
  void platformFormsComeOnTop();
};

void RegionalConventionsTest::chineseAndNeutralLocalesGiveTheDefaults() {
  for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China), QLocale::c()}) {
    const auto c = desktop::ConventionsFrom(locale);
    QCOMPARE(c.decimalPoint, std::string("."));
    QCOMPARE(c.groupSeparator, std::string(","));
    QCOMPARE(c.grouping, std::vector<int>{3});
    QCOMPARE(c.minusSign, std::string("-"));
    QVERIFY(c.negativeForm == calc::NegativeForm::LeadingMinus);
    QVERIFY(c.leadingZero);
  }
}

void RegionalConventionsTest::otherLocalesBringTheirSeparators() {
  const auto german = desktop::ConventionsFrom(QLocale(QLocale::German, QLocale::Germany));
  QCOMPARE(german.decimalPoint, std::string(","));
  QCOMPARE(german.groupSeparator, std::string("."));
  QCOMPARE(german.grouping, std::vector<int>{3});
}

void RegionalConventionsTest::indianGroupingIsRead() {
  const auto indian = desktop::ConventionsFrom(QLocale(QLocale::Hindi, QLocale::India));
  QCOMPARE(indian.grouping, (std::vector<int>{3, 2}));
}

void RegionalConventionsTest::platformFormsComeOnTop_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<bool>("leadingZero");
  QTest::addColumn<int>("negativeForm");
  QTest::addColumn<QString>("halfOwed");  // -0.5 as the window shows it
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  const QLocale german(QLocale::German, QLocale::Germany);
  QTest::newRow("Chinese, no leading zero")
      << chinese << false << int(calc::NegativeForm::LeadingMinus) << "-.50";
  QTest::newRow("Chinese, parentheses")
      << chinese << true << int(calc::NegativeForm::Parentheses) << "(0.50)";
  QTest::newRow("German, trailing minus")
      << german << true << int(calc::NegativeForm::TrailingSpaceMinus) << "0,50 -";
  QTest::newRow("neutral, both") << QLocale::c() << false
                                 << int(calc::NegativeForm::LeadingMinusSpace) << "- .50";
}

void RegionalConventionsTest::platformFormsComeOnTop() {
  QFETCH(QLocale, locale);
  QFETCH(bool, leadingZero);
  QFETCH(int, negativeForm);
  QFETCH(QString, halfOwed);
  const auto form = static_cast<calc::NegativeForm>(negativeForm);
  const auto fromLocale = desktop::ConventionsFrom(locale);
  const auto c = desktop::ConventionsFrom(locale, {leadingZero, form});
  QCOMPARE(c.leadingZero, leadingZero);
  QVERIFY(c.negativeForm == form);
  QCOMPARE(c.decimalPoint, fromLocale.decimalPoint);
  QCOMPARE(c.groupSeparator, fromLocale.groupSeparator);
  QCOMPARE(c.minusSign, fromLocale.minusSign);
  QCOMPARE(QString::fromStdString(calc::DisplayText(-0.5, c)), halfOwed);
}

QTEST_GUILESS_MAIN(RegionalConventionsTest)
#include "regional_conventions_test.moc"
