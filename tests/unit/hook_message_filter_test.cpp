/*
 * Table test of `FilterHookCode`. Each case pairs a filter state and a 64-bit code with the
 * expected action, and all cases are checked in one loop with their label. Only codes 1 to 3 act,
 * and a 1 with high bits set is ignored. Press and release need all three flags. Reload still acts
 * without the menu window, but not when either of the other flags is off.
 */
#include "resident/lifecycle/hook_message_filter.h"

#include <gtest/gtest.h>

namespace qpad::resident::lifecycle {
namespace {

struct FilterCase {
  const char* what;
  HookFilterState state;
  uint64_t code;
  HookAction expected;
};

// The state in which each of codes 1, 2 and 3 acts.
constexpr HookFilterState kReady{true, true, true};

TEST(FilterHookCode, ActsOnlyOnTheThreeCodesOfARunningEnabledAssistant) {
  const FilterCase cases[] = {
      {"press", kReady, 1, HookAction::Press},
      {"release", kReady, 2, HookAction::Release},
      {"reload", kReady, 3, HookAction::Reload},
      {"code 0", kReady, 0, HookAction::Ignore},
      {"code 4", kReady, 4, HookAction::Ignore},
      {"code 1 in the high half", kReady, 0x100000001ull, HookAction::Ignore},
      {"assistant off: press", {true, false, true}, 1, HookAction::Ignore},
      {"assistant off: release", {true, false, true}, 2, HookAction::Ignore},
      {"assistant off: reload", {true, false, true}, 3, HookAction::Ignore},
      {"start-up not complete", {false, true, true}, 3, HookAction::Ignore},
      {"no menu window yet: press", {true, true, false}, 1, HookAction::Ignore},
      {"no menu window yet: release", {true, true, false}, 2, HookAction::Ignore},
      {"no menu window yet: reload", {true, true, false}, 3, HookAction::Reload},
  };
  // The label is streamed so that a failing row names its case.
  for (const FilterCase& c : cases) EXPECT_EQ(FilterHookCode(c.state, c.code), c.expected) << c.what;
}

}  // namespace
}  // namespace qpad::resident::lifecycle
