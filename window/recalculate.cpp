// The recalculation and how the window shows its outcome.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "form1.h"
#include "number_reading.h"

namespace {

QString FailureMessage(loan::LoanFailure failure) {
  switch (failure) {
    case loan::LoanFailure::AmountNotANumber:
      return QStringLiteral("请输入有效的借款金额");
    case loan::LoanFailure::RateNotANumber:
      return QStringLiteral("请输入有效的月利率");
    case loan::LoanFailure::TermOutOfRange:
      return QStringLiteral("请选择借款年限");
    case loan::LoanFailure::Overflow:
      break;
  }
  return QStringLiteral("数值过大，无法计算");
}

}  // namespace

void Form1::Recalculate() {
  const auto outcome = loan::ComputeLoanFigures(Text1->text().toStdString(), Combo1->currentIndex(),
                                                Text3->text().toStdString(), conventions_);
  if (const auto* figures = std::get_if<loan::LoanFigures>(&outcome)) {
    ShowFigures(*figures);
  } else {
    ShowFailure(std::get<loan::LoanFailure>(outcome));
  }
}

void Form1::ShowFigures(const loan::LoanFigures& figures) {
  MarkInput(Text1, true);
  MarkInput(Text3, true);
  Text4->setText(QString::fromStdString(figures.paymentPlainText));
  Text5->setText(QString::fromStdString(figures.totalText));
  Text6->setText(QString::fromStdString(figures.interestText));
  Label8->setText(QString::fromStdString(figures.titleLine));
  Text4->setText(QString::fromStdString(figures.paymentDisplayText));
}

// Typing passes through texts that are no numbers yet, so a failure is shown calmly: the figures
// give way to a hint in the title line, and the input that does not read is marked.
void Form1::ShowFailure(loan::LoanFailure failure) {
  MarkInput(Text1, loan::Num(Text1->text().toStdString(), conventions_).has_value());
  MarkInput(Text3, loan::Num(Text3->text().toStdString(), conventions_).has_value());
  Text4->clear();
  Text5->clear();
  Text6->clear();
  Label8->setText(FailureMessage(failure));
}

void Form1::MarkInput(QLineEdit* input, bool readsAsNumber) {
  if (readsAsNumber) {
    input->setPalette(QPalette());
    input->setToolTip(QString());
    return;
  }
  QPalette marked = input->palette();
  marked.setColor(QPalette::Text, QColor(0xB0, 0x00, 0x20));
  marked.setColor(QPalette::Base, QColor(0xFF, 0xEE, 0xEE));
  input->setPalette(marked);
  input->setToolTip(QStringLiteral("这不是有效的数字"));
}
