#include "sheet/xlsx/c_numeric_locale.h"

namespace sheet::xlsx {

#ifdef _WIN32

// The runtime keeps a locale for each thread once asked to, so that other threads, and the
// process after the writing, go on with the one they had.
CNumericLocale::CNumericLocale() : threadSetting_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
  if (threadSetting_ == -1) return;
  if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr)) numeric_ = numeric;
  std::setlocale(LC_NUMERIC, "C");
}

CNumericLocale::~CNumericLocale() {
  if (threadSetting_ == -1) return;
  if (!numeric_.empty()) std::setlocale(LC_NUMERIC, numeric_.c_str());
  _configthreadlocale(threadSetting_);
}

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
