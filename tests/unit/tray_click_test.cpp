/*
 * Feeds sequences of tray mouse messages to TrayClickFilter and checks which ones it reports as
 * clicks. A click counts only at a left release after a left press. The release after a
 * double-click message does not count, and a release with no press before it is ignored.
 */
#include "resident/lifecycle/tray_click.h"

#include <gtest/gtest.h>

#include <vector>

namespace qpad::resident::lifecycle {
namespace {

// Messages that must never count as clicks, whatever their order.
constexpr uint32_t kRightDown = 0x0204, kRightUp = 0x0205, kMove = 0x0200;

TEST(TrayClickFilter, ClicksAreLeftPressesReleasedAndADoubleClickIsOne) {
  struct Case {
    const char* what;
    std::vector<uint32_t> messages;
    std::vector<bool> clicks;
  };
  const Case cases[] = {
      {"a click, at the release", {kTrayLeftButtonDown, kTrayLeftButtonUp}, {false, true}},
      {"a double click is its first half",
       {kTrayLeftButtonDown, kTrayLeftButtonUp, kTrayLeftButtonDouble, kTrayLeftButtonUp},
       {false, true, false, false}},
      {"two clicks",
       {kTrayLeftButtonDown, kTrayLeftButtonUp, kTrayLeftButtonDown, kTrayLeftButtonUp},
       {false, true, false, true}},
      {"the right button", {kRightDown, kRightUp}, {false, false}},
      {"a release without a press on the icon", {kMove, kTrayLeftButtonUp}, {false, false}},
  };
  for (const Case& c : cases) {
    // Each case gets a new filter, so a press left over from one sequence cannot make the next
    // case's release count.
    TrayClickFilter filter;
    std::vector<bool> got;
    for (uint32_t message : c.messages) got.push_back(filter.OnMouseMessage(message));
    EXPECT_EQ(got, c.clicks) << c.what;
  }
}

}  // namespace
}  // namespace qpad::resident::lifecycle
