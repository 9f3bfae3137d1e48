#include "sheet/excel/message_heartbeat.h"

namespace sheet::excel {

namespace {

constexpr DWORD kBeat = 250;  // milliseconds

void CALLBACK Beat(PVOID thread, BOOLEAN) {
  PostThreadMessageW(static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(thread)), WM_NULL, 0, 0);
}

}  // namespace

MessageHeartbeat::MessageHeartbeat() {
  const auto thread = reinterpret_cast<PVOID>(static_cast<ULONG_PTR>(GetCurrentThreadId()));
  if (!CreateTimerQueueTimer(&timer_, nullptr, Beat, thread, kBeat, kBeat, WT_EXECUTEDEFAULT)) {
    timer_ = nullptr;
  }
}

// Waits for a beat under way, so that none comes after.
MessageHeartbeat::~MessageHeartbeat() {
  if (timer_) DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
}

}  // namespace sheet::excel
