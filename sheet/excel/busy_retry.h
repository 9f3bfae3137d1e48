#pragma once

#include <chrono>
#include <optional>

namespace sheet::excel {

// How long calls that Excel refuses while busy are tried again: each call for a while, and all
// calls of one application together for a longer while, so that an Excel that stays busy (a
// dialog of its own left open) costs a bounded wait and not one wait per call. Its quit has a
// short while of its own besides, however much of the rest was spent: an Excel that stayed busy
// past the whole allowance may answer again by then, and is best not left running unseen. Its
// start has a while of its own too (COM's own is a minute), and so has the end of an Excel given
// up on, once it is let go of, before it is ended.
struct BusyLimits {
  std::chrono::milliseconds perCall{10000};
  std::chrono::milliseconds inAll{30000};
  std::chrono::milliseconds quit{5000};
  std::chrono::milliseconds start{30000};
  std::chrono::milliseconds ending{3000};
};

// Pauses between the tries of refused calls, growing from a tenth of a second to a second, and
// counted against the limits; the time is counted in the pauses handed out, so the same
// refusals always lead to the same tries.
class BusyRetry {
 public:
  explicit BusyRetry(BusyLimits limits = {});

  // A new call: its own allowance starts afresh.
  void StartCall();
  // The quit's calls: a fresh allowance of their own, the limits' `quit` for all of them,
  // whatever the calls before them spent.
  void StartQuit();
  // The pause before the refused call is tried again; none once the call's allowance or the
  // whole allowance has run out.
  std::optional<std::chrono::milliseconds> NextPause();
  // Whether a call that the application took and has left unanswered for `waited` (a dialog of
  // its own holds it up) is given up: once it has waited as long as a call may, whatever the
  // refusals before it cost. A call that Excel took is working, however much its refusals spent;
  // and one given up on ends the application, so that its wait is paid once.
  bool GiveUpWaiting(std::chrono::milliseconds waited) const;

 private:
  BusyLimits limits_;
  std::chrono::milliseconds callWaited_{0};
  std::chrono::milliseconds allWaited_{0};
  std::chrono::milliseconds nextPause_;
};

}  // namespace sheet::excel
