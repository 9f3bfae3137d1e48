#pragma once

#include <windows.h>

namespace sheet::excel {

// While it lives, a message arrives on the thread that made it every quarter of a second. COM
// asks the message filter about a call that the application took and has not answered only
// when a message arrives, and the user need not give it one.
class MessageHeartbeat {
 public:
  MessageHeartbeat();
  ~MessageHeartbeat();
  MessageHeartbeat(const MessageHeartbeat&) = delete;
  MessageHeartbeat& operator=(const MessageHeartbeat&) = delete;

 private:
  HANDLE timer_ = nullptr;
};

}  // namespace sheet::excel
