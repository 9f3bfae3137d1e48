#pragma once

#include <QLocale>

#include "number_conventions.h"

// The number conventions of a locale; the neutral C locale counts as Chinese (PRC), the
// settings the program is made for.
loan::NumberConventions ConventionsFrom(const QLocale& locale);
