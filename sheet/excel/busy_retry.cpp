#include "sheet/excel/busy_retry.h"

#include <algorithm>

namespace sheet::excel {

namespace {

constexpr std::chrono::milliseconds kFirstPause{100};
constexpr std::chrono::milliseconds kLongestPause{1000};

}  // namespace

BusyRetry::BusyRetry(BusyLimits limits) : limits_(limits), nextPause_(kFirstPause) {}

void BusyRetry::StartCall() {
  callWaited_ = std::chrono::milliseconds{0};
  nextPause_ = kFirstPause;
}

void BusyRetry::StartQuit() {
  limits_.perCall = limits_.quit;
  limits_.inAll = limits_.quit;
  allWaited_ = std::chrono::milliseconds{0};
  StartCall();
}

std::optional<std::chrono::milliseconds> BusyRetry::NextPause() {
  const auto left = std::min(limits_.perCall - callWaited_, limits_.inAll - allWaited_);
  if (left <= std::chrono::milliseconds{0}) return std::nullopt;
  const auto pause = std::min(nextPause_, left);
  callWaited_ += pause;
  allWaited_ += pause;
  nextPause_ = std::min(nextPause_ * 2, kLongestPause);
  return pause;
}

bool BusyRetry::GiveUpWaiting(std::chrono::milliseconds waited) const {
  return waited >= limits_.perCall;
}

}  // namespace sheet::excel
