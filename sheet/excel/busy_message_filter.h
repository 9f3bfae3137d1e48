#pragma once

#include <windows.h>

#include <objbase.h>

#include <memory>

#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/excel/message_heartbeat.h"

namespace sheet::excel {

// COM's side of the patience with a busy Excel: a call that Excel turns away for now
// (SERVERCALL_RETRYLATER) is tried again after the pauses of the conversation's BusyRetry, spent
// answering the window's messages, and given up once they run out. A call that Excel rejects
// outright is not tried again here. A call that Excel took and leaves unanswered, held up by a
// dialog of its own, is cancelled once it has waited out the call's patience.
ComPtr<IMessageFilter> MakeBusyMessageFilter(std::shared_ptr<Conversation> conversation);

// The filter, in place on this thread for as long as this lives, with a heartbeat of messages
// that lets it judge a call left unanswered; then the one before is back.
class BusyMessageFilterRegistration {
 public:
  explicit BusyMessageFilterRegistration(std::shared_ptr<Conversation> conversation);
  ~BusyMessageFilterRegistration();
  BusyMessageFilterRegistration(const BusyMessageFilterRegistration&) = delete;
  BusyMessageFilterRegistration& operator=(const BusyMessageFilterRegistration&) = delete;

 private:
  IMessageFilter* previous_ = nullptr;
  bool registered_ = false;
  MessageHeartbeat heartbeat_;
};

}  // namespace sheet::excel
