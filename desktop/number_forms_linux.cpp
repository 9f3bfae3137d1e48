#include "desktop/number_forms.h"

namespace desktop {

NumberForms UserNumberForms() { return {}; }

}  // namespace desktop
