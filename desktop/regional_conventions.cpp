#include "desktop/regional_conventions.h"

#include <QStringList>

namespace desktop {

namespace {

// Qt keeps the group sizes to itself, so read them off a long formatted number.
std::vector<int> GroupingOf(const QLocale& locale) {
  const QStringList parts = locale.toString(1234567890123.0, 'f', 0).split(locale.groupSeparator());
  std::vector<int> sizes;
  for (qsizetype i = parts.size() - 1; i > 0; --i)
    sizes.push_back(static_cast<int>(parts[i].size()));
  while (sizes.size() >= 2 && sizes[sizes.size() - 1] == sizes[sizes.size() - 2]) sizes.pop_back();
  return sizes;
}

}  // namespace

calc::NumberConventions ConventionsFrom(const QLocale& locale, const NumberForms& forms) {
  calc::NumberConventions conventions;
  if (locale.language() != QLocale::C) {
    // Settings that leave the decimal point empty would run a figure's digits together, and no
    // typed fraction would read; the point stands in for it.
    if (!locale.decimalPoint().isEmpty()) {
      conventions.decimalPoint = locale.decimalPoint().toStdString();
    }
    conventions.groupSeparator = locale.groupSeparator().toStdString();
    conventions.minusSign = locale.negativeSign().toStdString();
    conventions.grouping = GroupingOf(locale);
    conventions.negativeForm = locale.toString(-1.5, 'f', 1).endsWith(locale.negativeSign())
                                   ? calc::NegativeForm::TrailingMinus
                                   : calc::NegativeForm::LeadingMinus;
  }
  if (forms.leadingZero) conventions.leadingZero = *forms.leadingZero;
  if (forms.negativeForm) conventions.negativeForm = *forms.negativeForm;
  return conventions;
}

}  // namespace desktop
