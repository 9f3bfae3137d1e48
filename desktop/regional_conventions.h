#pragma once

#include <QLocale>

#include "calc/number_conventions.h"
#include "desktop/number_forms.h"

namespace desktop {

// The number conventions of a locale, with the forms that the platform's settings add to it; the
// neutral C locale counts as Chinese (PRC), the settings the program is made for, and so does a
// decimal point left empty.
calc::NumberConventions ConventionsFrom(const QLocale& locale, const NumberForms& forms = {});

}  // namespace desktop
