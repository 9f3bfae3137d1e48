// Qt's own texts in the desktop's language: the notice's button and the context menu of a field.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/recording_log.h"
#include "window/qt_translations.h"

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void qtTextsFollowTheLocale_data();
  void qtTextsFollowTheLocale();
  void localeWithoutTranslationKeepsEnglish();
};

void QtTranslationsTest::qtTextsFollowTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("ok");
  QTest::addColumn<QStringList>("menu");
  QTest::newRow("Chinese") << "zh_CN"
                           << "确定" << QStringList({"撤消(&U)", "复制(&C)", "粘贴(&P)"});
  QTest::newRow("English") << "en_US"
                           << "OK" << QStringList({"&Undo", "&Copy", "&Paste"});
}

void QtTranslationsTest::qtTextsFollowTheLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, ok);
  QFETCH(QStringList, menu);
  RecordingLog log;
  const auto translations = window::InstallQtTranslations(QLocale(locale), log);
  // Both languages are as they should be, so the log has nothing to say.
  QVERIFY2(log.reasons.empty(), log.reasons.empty() ? "" : log.reasons.front().c_str());

  QMessageBox notice(QMessageBox::Warning, "Varnelo提示", "text", QMessageBox::Ok);
  QCOMPARE(notice.button(QMessageBox::Ok)->text(), ok);

  QLineEdit field("10");
  const std::unique_ptr<QMenu> contextMenu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : contextMenu->actions()) texts << action->text().section('\t', 0, 0);
  for (const QString& text : menu) QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));
}

void QtTranslationsTest::localeWithoutTranslationKeepsEnglish() {
  RecordingLog log;
  QVERIFY(!window::InstallQtTranslations(QLocale(QLocale::Zulu, QLocale::SouthAfrica), log));
  QVERIFY(log.Mentions("Qt's own texts stay English"));
  QMessageBox notice(QMessageBox::Warning, "Varnelo提示", "text", QMessageBox::Ok);
  QCOMPARE(notice.button(QMessageBox::Ok)->text(), QString("OK"));
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
