// The number conventions read off the user's locale.
#include "desktop/regional_conventions.h"

#include <QtTest>

class RegionalConventionsTest : public QObject {
  Q_OBJECT

 private slots:
  void chineseAndNeutralLocalesGiveTheDefaults();
  void otherLocalesBringTheirSeparators();
  void indianGroupingIsRead();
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

QTEST_GUILESS_MAIN(RegionalConventionsTest)
#include "regional_conventions_test.moc"
