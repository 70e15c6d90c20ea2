#include "resident/lifecycle/tray_retry.h"

#include <gtest/gtest.h>

namespace qpad::resident::lifecycle {
namespace {

// How many attempts follow a first failed add before the retries stop.
int RetriesAfterFailures(TrayRetry& retry) {
  int retries = 0;
  while (retry.Failed()) ++retries;
  return retries;
}

TEST(TrayRetry, AFailedAddIsTriedAgainForAWhileThenLeftToTheNextTaskbar) {
  TrayRetry retry;
  const int retries = RetriesAfterFailures(retry);
  EXPECT_EQ(retries, kTrayRetryAttempts);
  // Some minutes of attempts, not seconds and not forever.
  EXPECT_GE(static_cast<long>(retries) * kTrayRetryIntervalMs, 60'000L);
  EXPECT_LE(static_cast<long>(retries) * kTrayRetryIntervalMs, 600'000L);
  EXPECT_FALSE(retry.Failed()) << "stopped for good until something new happens";

  // A taskbar made anew (or an icon that got there) starts the count again.
  retry.Reset();
  EXPECT_EQ(RetriesAfterFailures(retry), kTrayRetryAttempts);
}

}  // namespace
}  // namespace qpad::resident::lifecycle
