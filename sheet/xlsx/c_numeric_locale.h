#pragma once

#ifndef _WIN32
#include <locale.h>
#endif

namespace sheet::xlsx {

// While it lives, the C library prints and reads numbers on this thread as the "C" locale does,
// with a point for the decimals, whatever the desktop's regional settings made of the process's
// locale. libxlsxwriter prints its numbers with printf, and a file holds them in one form only.
// Windows needs nothing: its C runtime stays in the "C" locale unless asked otherwise, which
// neither the program nor Qt does there.
class CNumericLocale {
 public:
  CNumericLocale();
  ~CNumericLocale();
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

#ifndef _WIN32
 private:
  locale_t previous_ = nullptr;
  locale_t own_ = nullptr;
#endif
};

}  // namespace sheet::xlsx
