#pragma once

#include <windows.h>

#include <chrono>

namespace sheet::excel {

// Waits for `pause` on the calling thread, the window's, while its windows go on being painted and
// the messages that other threads and programs send them are answered, as COM's own wait for a
// call does; so the window stays responsive however long Excel keeps it waiting. The user's input
// stays queued, for the window to deal with once the press is over.
void WaitAnsweringMessages(std::chrono::milliseconds pause);

// The same, ending as soon as `handle` (a process, an event) is signalled: whether it was by the
// end of `limit`.
bool WaitAnsweringMessagesFor(HANDLE handle, std::chrono::milliseconds limit);

}  // namespace sheet::excel
