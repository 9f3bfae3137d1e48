#include "sheet/excel/message_wait.h"

namespace sheet::excel {

namespace {

// At most this many messages between two looks at the clock, so that a window that leaves its
// paint undone cannot hold the wait past its end.
constexpr int kMessagesAtATime = 100;

}  // namespace

void WaitAnsweringMessages(std::chrono::milliseconds pause) {
  WaitAnsweringMessagesFor(nullptr, pause);
}

bool WaitAnsweringMessagesFor(HANDLE handle, std::chrono::milliseconds limit) {
  const DWORD handles = handle ? 1 : 0;
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(limit.count());
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    if (MsgWaitForMultipleObjectsEx(handles, handle ? &handle : nullptr,
                                    static_cast<DWORD>(end - now), QS_PAINT | QS_SENDMESSAGE,
                                    MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0 &&
        handle) {
      return true;
    }
    // PeekMessage answers the messages sent to the thread's windows itself; paint is dispatched.
    MSG message;
    for (int i = 0;
         i < kMessagesAtATime &&
         PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE);
         ++i) {
      DispatchMessageW(&message);
    }
  }
  return handle && WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

}  // namespace sheet::excel
