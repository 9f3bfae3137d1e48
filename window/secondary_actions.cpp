// The window's minor actions: the notice behind the title line, the web page behind the
// background, and the table-driven calculation behind the hidden button Command2.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "desktop_services.h"
#include "form1.h"
#include "number_reading.h"
#include "number_texts.h"
#include "term_rate_table.h"
#include "title_line.h"

void Form1::Label8_DblClick() {
  desktop_.ShowNotice(this,
                      QStringLiteral("本软件使用简单，且为免费软件，不提供技术咨询，谢谢合作！"));
}

void Form1::Form1_DblClick() { OpenMakerWebPage(); }

// The payment comes from a table of payments per 万, written once with two decimals; the total
// and the interest follow from that text.
void Form1::Command2_Click() {
  const auto number = [this](const QLineEdit* field) {
    return loan::Num(field->text().toStdString(), conventions_);
  };
  const auto amount = number(Text1);
  if (!amount) return ShowFailure(loan::LoanFailure::AmountNotANumber);
  if (std::floor(*amount) < 0) {
    desktop_.ShowNotice(this, QStringLiteral("贷款不能小于零！"));
    return;
  }
  const auto filled = loan::FillTermRateTable(Text3->text().toStdString(), conventions_);
  if (const auto* failure = std::get_if<loan::LoanFailure>(&filled)) return ShowFailure(*failure);
  const int index = Combo1->currentIndex();
  if (index < 0 || index >= loan::kTermCount) {
    return ShowFailure(loan::LoanFailure::TermOutOfRange);
  }
  const double perWan = std::get<loan::TermRateTable>(filled)[static_cast<std::size_t>(index + 1)];

  const auto text = [this](double value) {
    return QString::fromStdString(loan::TwoDecimalText(value, conventions_));
  };
  Text4->setText(text(*amount * perWan));
  const auto payment = number(Text4);
  if (!payment) return ShowFailure(loan::LoanFailure::Overflow);
  Text5->setText(text(*payment * loan::kMonthsPerYear * (index + 1)));
  const auto total = number(Text5);
  if (!total) return ShowFailure(loan::LoanFailure::Overflow);
  Text6->setText(text(*total - *amount * loan::kYuanPerWan));
  Label8->setText(QString::fromStdString(loan::TitleLine(Text1->text().toStdString(), index)));
}
