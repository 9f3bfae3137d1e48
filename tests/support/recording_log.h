#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/reason_log.h"

// Keeps every reason noted, in order.
class RecordingLog final : public sheet::ReasonLog {
 public:
  void Note(const std::string& reason) override { reasons.push_back(reason); }

  // Whether a reason holds the text.
  bool Mentions(const std::string& text) const {
    return std::any_of(reasons.begin(), reasons.end(), [&](const std::string& reason) {
      return reason.find(text) != std::string::npos;
    });
  }

  std::vector<std::string> reasons;
};
