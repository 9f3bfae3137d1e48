#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sheet/reason_log.h"

// Keeps every reason noted, in order, and the code of each refusal with what it names.
class RecordingLog final : public sheet::ReasonLog {
 public:
  void Note(const std::string& reason) override { reasons.push_back(reason); }
  void Refused(const std::string& what, sheet::SheetError why) override {
    refusals.emplace_back(what, why);
    ReasonLog::Refused(what, why);
  }

  // Whether a reason holds the text.
  bool Mentions(const std::string& text) const {
    return std::any_of(reasons.begin(), reasons.end(), [&](const std::string& reason) {
      return reason.find(text) != std::string::npos;
    });
  }
  // Whether `what` was refused for `why`.
  bool WasRefused(const std::string& what, sheet::SheetError why) const {
    return std::find(refusals.begin(), refusals.end(), std::pair(what, why)) != refusals.end();
  }
  // The codes refused, in order.
  std::vector<sheet::SheetError> Codes() const {
    std::vector<sheet::SheetError> codes;
    for (const auto& refusal : refusals) codes.push_back(refusal.second);
    return codes;
  }

  std::vector<std::string> reasons;
  std::vector<std::pair<std::string, sheet::SheetError>> refusals;
};
