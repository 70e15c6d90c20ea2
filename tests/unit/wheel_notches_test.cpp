/*
 * Checks that WheelNotches adds up wheel deltas and returns each whole notch of 120 when it
 * completes, keeping the remainder for later calls. The sign of the result gives the direction.
 */
#include "resident/menu/wheel_notches.h"

#include <gtest/gtest.h>

#include <vector>

namespace qpad::resident::menu {
namespace {

TEST(WheelNotches, EveryWholeNotchCountsOnce) {
  struct Case {
    const char* what;
    std::vector<int32_t> deltas;
    std::vector<int32_t> notches;
  };
  // In the last case, 180 returns 1 and keeps 60, and the next 60 brings that to 120 for a second
  // notch.
  const Case cases[] = {
      {"one notch away", {120}, {1}},
      {"two notches towards at once", {-240}, {-2}},
      {"halves add up", {60, 60}, {0, 1}},
      {"a half back cancels", {60, -60, 60}, {0, 0, 0}},
      {"quarters towards", {-30, -30, -30, -30, -30}, {0, 0, 0, -1, 0}},
      {"a notch and a half, then the rest", {180, 60}, {1, 1}},
  };
  for (const Case& c : cases) {
    WheelNotches wheel;
    std::vector<int32_t> got;
    for (int32_t delta : c.deltas) got.push_back(wheel.Add(delta));
    EXPECT_EQ(got, c.notches) << c.what;
  }
}

TEST(WheelNotches, ResetDropsAPartialNotch) {
  WheelNotches wheel;
  // 90 alone is less than a notch. Without Reset, 90 plus 60 would return 1.
  wheel.Add(90);
  wheel.Reset();
  EXPECT_EQ(wheel.Add(60), 0);
}

}  // namespace
}  // namespace qpad::resident::menu
