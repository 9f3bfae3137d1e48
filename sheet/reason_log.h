#pragma once

#include <string>

#include "sheet/sheet_error.h"

namespace sheet {

// Where a step that fails and is skipped leaves its reason: what failed and why. The user is
// shown nothing; the program's log is behind it.
class ReasonLog {
 public:
  virtual ~ReasonLog() = default;
  virtual void Note(const std::string& reason) = 0;
  // What was left out or given up on, and the code of why: "Sheet1!A1: outside the sheet".
  virtual void Refused(const std::string& what, SheetError why) {
    Note(what + ": " + SheetErrorText(why));
  }
};

}  // namespace sheet
