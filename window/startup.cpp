// What the window does once while it loads, before it is first shown.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calc/title_line.h"
#include "desktop/usage_notes_file.h"
#include "sheet/spreadsheet.h"
#include "window/calculator_window.h"
#include "window/desktop_services.h"
#include "window/maker_web_address.h"

namespace window {

void CalculatorWindow::Load() {
  // The notes are a courtesy: without a folder of the user's own to write them in, the program goes
  // on without them.
  desktop::WriteUsageNotesFile(desktop_.ProgramFolder(), aboutBox_->toPlainText(), log_);

  if (!sheet::SpreadsheetIsInstalled(spreadsheet_)) {
    desktop_.ShowNotice(this, QStringLiteral("您没有安装OFFICE中的EXCEL，不能使用生成还款表"));
    spreadsheetFound_ = false;
    scheduleButton_->setEnabled(false);
  }

  makerWebAddress_ = QString::fromUtf8(kMakerWebAddress);

  for (int years = 1; years <= calc::kTermCount; ++years) {
    termList_->addItem(QString::number(years) + QStringLiteral("年"));
  }
  termList_->setCurrentIndex(0);
  OnTermChosen();

  titleLine_->setText(QString::fromStdString(
      calc::TitleLine(amountEdit_->text().toStdString(), termList_->currentIndex())));
  amountEdit_->setFocus();
}

}  // namespace window
