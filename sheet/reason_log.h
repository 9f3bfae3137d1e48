#pragma once

#include <string>

namespace sheet {

// Where a step that fails and is skipped leaves its reason: what failed and why. The user is
// shown nothing; the program's log is behind it.
class ReasonLog {
 public:
  virtual ~ReasonLog() = default;
  virtual void Note(const std::string& reason) = 0;
};

}  // namespace sheet
