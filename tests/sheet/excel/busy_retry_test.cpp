#include "sheet/excel/busy_retry.h"

#include <gtest/gtest.h>

#include <vector>

namespace sheet::excel {
namespace {

using std::chrono::milliseconds;

std::vector<long> Pauses(BusyRetry& retry) {
  std::vector<long> pauses;
  while (const auto pause = retry.NextPause()) pauses.push_back(static_cast<long>(pause->count()));
  return pauses;
}

TEST(BusyRetry, PausesGrowToASecondWithinTheCallsAllowance) {
  BusyRetry retry({milliseconds(5000), milliseconds(60000)});
  retry.StartCall();
  EXPECT_EQ(Pauses(retry), (std::vector<long>{100, 200, 400, 800, 1000, 1000, 1000, 500}));
  retry.StartCall();
  EXPECT_TRUE(retry.NextPause()) << "the whole allowance is not spent";
}

TEST(BusyRetry, EachCallStartsAfreshUntilTheWholeAllowanceIsSpent) {
  BusyRetry retry({milliseconds(300), milliseconds(700)});
  retry.StartCall();
  EXPECT_EQ(Pauses(retry), (std::vector<long>{100, 200}));
  retry.StartCall();
  EXPECT_EQ(Pauses(retry), (std::vector<long>{100, 200}));
  retry.StartCall();
  EXPECT_EQ(Pauses(retry), (std::vector<long>{100}));
  retry.StartCall();
  EXPECT_FALSE(retry.NextPause());
}

// A call that the application took and does not answer, asked about again and again while it
// waits, is given up once it has waited as long as a call may, even after refusals that spent
// the call's allowance; and only then once the whole allowance is spent, since an Excel that took
// the call is working on it.
TEST(BusyRetry, AnUnansweredCallIsGivenUpOnceItHasWaitedAsLongAsACallMay) {
  BusyRetry retry({milliseconds(1000), milliseconds(700)});
  retry.StartCall();
  EXPECT_FALSE(retry.GiveUpWaiting(milliseconds(999)));
  EXPECT_TRUE(retry.GiveUpWaiting(milliseconds(1000)));
  EXPECT_TRUE(retry.GiveUpWaiting(milliseconds(1250)));

  retry.StartCall();
  EXPECT_EQ(Pauses(retry), (std::vector<long>{100, 200, 400}));
  retry.StartCall();
  ASSERT_FALSE(retry.NextPause()) << "the whole allowance is spent";
  EXPECT_FALSE(retry.GiveUpWaiting(milliseconds(250)));
  EXPECT_FALSE(retry.GiveUpWaiting(milliseconds(999)));
  EXPECT_TRUE(retry.GiveUpWaiting(milliseconds(1000)));
}

// An Excel that stayed busy past the whole allowance may answer its quit: the quit's calls
// share a fresh allowance of their own, each as long as it needs of it, and a call left
// unanswered waits that long too.
TEST(BusyRetry, TheQuitHasAnAllowanceOfItsOwnWhateverWasSpentBefore) {
  BusyRetry retry({milliseconds(300), milliseconds(700), milliseconds(1000)});
  retry.StartCall();
  while (retry.NextPause()) retry.StartCall();

  retry.StartQuit();
  EXPECT_EQ(retry.NextPause(), milliseconds(100));
  EXPECT_EQ(retry.NextPause(), milliseconds(200));
  retry.StartCall();
  EXPECT_EQ(Pauses(retry), (std::vector<long>{100, 200, 400}));
  retry.StartCall();
  EXPECT_FALSE(retry.NextPause());

  retry.StartQuit();
  EXPECT_FALSE(retry.GiveUpWaiting(milliseconds(999)));
  EXPECT_TRUE(retry.GiveUpWaiting(milliseconds(1000)));
}

}  // namespace
}  // namespace sheet::excel
