#include "sheet/xlsx/c_numeric_locale.h"

namespace sheet::xlsx {

#ifdef _WIN32

CNumericLocale::CNumericLocale() = default;
CNumericLocale::~CNumericLocale() = default;

#else

// A copy of the thread's locale with only its numeric part replaced: texts keep their encoding.
CNumericLocale::CNumericLocale() {
  if (locale_t copy = duplocale(uselocale(nullptr))) {
    own_ = newlocale(LC_NUMERIC_MASK, "C", copy);
    if (!own_) freelocale(copy);
  }
  if (own_) previous_ = uselocale(own_);
}

CNumericLocale::~CNumericLocale() {
  if (!own_) return;
  uselocale(previous_);
  freelocale(own_);
}

#endif

}  // namespace sheet::xlsx
