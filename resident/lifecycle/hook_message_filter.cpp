/*
 * Turns a registered message's code into an action: nothing happens before start-up completes or
 * while Hook_ON is off, and any code other than press, release or reload is ignored.
 */
#include "resident/lifecycle/hook_message_filter.h"

#include "protocol/hook_protocol.h"

namespace qpad::resident::lifecycle {

HookAction FilterHookCode(const HookFilterState& state, uint64_t code) {
  if (!state.running || !state.hookOn) return HookAction::Ignore;
  switch (code) {
    case hook::kCodePress:
      return state.menuWindowReady ? HookAction::Press : HookAction::Ignore;
    case hook::kCodeRelease:
      return state.menuWindowReady ? HookAction::Release : HookAction::Ignore;
    // Reload does not wait for the menu window to exist; press and release do.
    case hook::kCodeReload:
      return HookAction::Reload;
    default:
      return HookAction::Ignore;
  }
}

}  // namespace qpad::resident::lifecycle
