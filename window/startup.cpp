// What the window does once while it loads, before it is first shown.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop_services.h"
#include "form1.h"
#include "maker_web_address.h"
#include "spreadsheet.h"
#include "title_line.h"
#include "usage_notes_file.h"

void Form1::Load() {
  // The notes are a courtesy: without a writable folder the program goes on without them.
  WriteUsageNotesFile(desktop_.ProgramFolder(), Text2->toPlainText());

  if (!sheet::IsEXCELInstalled(spreadsheet_)) {
    desktop_.ShowNotice(this, QStringLiteral("您没有安装OFFICE中的EXCEL，不能使用生成还款表"));
    Command1->setEnabled(false);
  }

  makerWebAddress_ = QString::fromUtf8(kMakerWebAddress);

  for (int years = 1; years <= loan::kTermCount; ++years) {
    Combo1->addItem(QString::number(years) + QStringLiteral("年"));
  }
  Combo1->setCurrentIndex(0);
  Combo1_Click();

  Label8->setText(
      QString::fromStdString(loan::TitleLine(Text1->text().toStdString(), Combo1->currentIndex())));
  Text1->setFocus();
}
