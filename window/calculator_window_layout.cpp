// The window's definition: every control with its caption, place and size.
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "window/calculator_window.h"
#include "window/maker_web_address.h"
#include "window/status_text.h"
#include "window/twips.h"

namespace window {

namespace {

constexpr int kClientWidth = 5580;
constexpr int kClientHeight = 3120;
constexpr int kSizedToText = 0;

struct Placement {
  QWidget* control;
  const char* objectName;
  QString text;
  int left, top, width, height;
};

QString AboutText() {
  QFile about(QStringLiteral(":/about.txt"));
  if (!about.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(about.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// An opening figure in the user's own form of the same number: "0.3675" is 0,3675 on a German
// desktop, where "0.3675" would read as 3675. Settings that leave the decimal point empty keep
// the point rather than run the digits together.
QString OpeningFigure(const char* figure, const calc::NumberConventions& conventions) {
  const QString text = QString::fromLatin1(figure);
  if (conventions.decimalPoint.empty()) return text;
  return QString(text).replace(u'.', QString::fromStdString(conventions.decimalPoint));
}

void SetText(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
  if (auto* button = qobject_cast<QPushButton*>(control)) button->setText(text);
  if (auto* box = qobject_cast<QPlainTextEdit*>(control)) box->setPlainText(text);
}

}  // namespace

void CalculatorWindow::LayOutControls() {
  // First of all, so that assistive technology never meets the title line as a plain label.
  MarkAsStatusText(titleLine_);
  setWindowTitle(QStringLiteral("Varnelo--按揭贷款计算-") + QString::fromUtf8(kMakerWebAddress));
  setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  const int dpi = logicalDpiX();
  setFixedSize(TwipsToPixels(0, 0, kClientWidth, kClientHeight, dpi).size());

  const Placement placements[] = {
      {amountLabel_, "Label1", QStringLiteral("借款金额"), 240, 240, kSizedToText, kSizedToText},
      {amountEdit_, "Text1", QStringLiteral("10"), 1200, 120, 735, 375},
      {amountUnitLabel_, "Label7", QStringLiteral("万元"), 2040, 240, kSizedToText, kSizedToText},
      {termLabel_, "Label2", QStringLiteral("借款年限"), 3000, 240, kSizedToText, kSizedToText},
      {termList_, "Combo1", QString(), 4080, 120, 1215, 300},
      {rateLabel_, "Label3", QStringLiteral("月 利 率"), 240, 840, kSizedToText, kSizedToText},
      {rateEdit_, "Text3", OpeningFigure("0.3675", conventions_), 1200, 720, 1215, 375},
      {paymentLabel_, "Label4", QStringLiteral("月 供 额"), 3000, 840, kSizedToText, kSizedToText},
      {paymentEdit_, "Text4", OpeningFigure("1110.06", conventions_), 4080, 720, 1215, 375},
      {totalLabel_, "Label5", QStringLiteral("还款金额"), 240, 1320, kSizedToText, kSizedToText},
      {totalEdit_, "Text5", OpeningFigure("127512.00", conventions_), 1200, 1320, 1215, 375},
      {interestLabel_, "Label6", QStringLiteral("总 利 息"), 3000, 1320, kSizedToText,
       kSizedToText},
      {interestEdit_, "Text6", OpeningFigure("27512.00", conventions_), 4080, 1320, 1215, 375},
      {scheduleButton_, "Command1", QStringLiteral("还款表"), 240, 1920, 5055, 495},
      {titleLine_, "Label8", QStringLiteral("借款金额"), 600, 2640, 4200, 180},
      {aboutBox_, "Text2", AboutText(), 120, 3360, 7215, 2775},
      {recalculateButton_, "Command3", QStringLiteral("Command3"), 2880, 3600, 1695, 615},
      {tableButton_, "Command2", QStringLiteral("计算"), 480, 3720, 1695, 495},
  };
  for (const auto& p : placements) {
    p.control->setObjectName(QString::fromLatin1(p.objectName));
    SetText(p.control, p.text);
    if (p.width == kSizedToText) {
      p.control->move(TwipsToPixels(p.left, p.top, 0, 0, dpi).topLeft());
      p.control->adjustSize();
    } else {
      p.control->setGeometry(TwipsToPixels(p.left, p.top, p.width, p.height, dpi));
    }
  }

  for (QLineEdit* edit : {amountEdit_, rateEdit_, paymentEdit_, totalEdit_, interestEdit_})
    edit->setAlignment(Qt::AlignRight);
  termList_->setEditable(false);
  titleLine_->setAlignment(Qt::AlignCenter);
  titleLine_->setToolTip(QStringLiteral("双击可查看计算方法"));
  // A tab in the about text would be lost to the user: Tab moves on, as in the other boxes.
  aboutBox_->setTabChangesFocus(true);

  // Screen readers name each field after its label, without the blanks that spread the label out.
  const std::pair<QLabel*, QWidget*> fields[] = {
      {amountLabel_, amountEdit_},   {termLabel_, termList_},   {rateLabel_, rateEdit_},
      {paymentLabel_, paymentEdit_}, {totalLabel_, totalEdit_}, {interestLabel_, interestEdit_},
  };
  for (const auto& [label, field] : fields) {
    label->setBuddy(field);
    field->setAccessibleName(QString(label->text()).remove(u' '));
  }
}

void CalculatorWindow::SetFocusOrder() {
  QWidget* const order[] = {amountEdit_,        rateEdit_,       paymentEdit_, totalEdit_,
                            interestEdit_,      scheduleButton_, tableButton_, termList_,
                            recalculateButton_, aboutBox_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

}  // namespace window
