#pragma once

#include <QLocale>

#include "calc/number_conventions.h"

namespace desktop {

// The number conventions of a locale; the neutral C locale counts as Chinese (PRC), the
// settings the program is made for.
calc::NumberConventions ConventionsFrom(const QLocale& locale);

}  // namespace desktop
