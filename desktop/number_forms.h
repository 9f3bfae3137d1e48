#pragma once

#include <optional>

#include "calc/number_conventions.h"

namespace desktop {

// What the platform's regional settings say of numbers beyond what QLocale tells: whether a
// number below one has a leading zero, and how a negative number is written. Unset where the
// platform does not say.
struct NumberForms {
  std::optional<bool> leadingZero;
  std::optional<calc::NegativeForm> negativeForm;
};

// The user's own forms: on Windows those of the regional settings, however the user has changed
// them; elsewhere none, QLocale telling all there is.
NumberForms UserNumberForms();

}  // namespace desktop
