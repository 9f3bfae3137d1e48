#include <windows.h>

#include "desktop/number_forms.h"

namespace desktop {

namespace {

// A number-valued item of the user's regional settings.
std::optional<DWORD> UserLocaleNumber(LCTYPE item) {
  DWORD value = 0;
  const int written =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&value), sizeof(value) / sizeof(WCHAR));
  if (written == 0) return std::nullopt;
  return value;
}

}  // namespace

NumberForms UserNumberForms() {
  NumberForms forms;
  if (const auto leadingZero = UserLocaleNumber(LOCALE_ILZERO); leadingZero && *leadingZero <= 1) {
    forms.leadingZero = *leadingZero == 1;
  }
  // The negative number forms in the order Windows numbers them.
  constexpr calc::NegativeForm kNegativeForms[] = {
      calc::NegativeForm::Parentheses,        // (1.1)
      calc::NegativeForm::LeadingMinus,       // -1.1
      calc::NegativeForm::LeadingMinusSpace,  // - 1.1
      calc::NegativeForm::TrailingMinus,      // 1.1-
      calc::NegativeForm::TrailingSpaceMinus  // 1.1 -
  };
  if (const auto negative = UserLocaleNumber(LOCALE_INEGNUMBER);
      negative && *negative < std::size(kNegativeForms)) {
    forms.negativeForm = kNegativeForms[*negative];
  }
  return forms;
}

}  // namespace desktop
