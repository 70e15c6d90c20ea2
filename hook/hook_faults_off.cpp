/*
 * Fault switches that are never on: nothing is refused, and there is no drop switch.
 */
#include "hook/hook_faults.h"

namespace qpad::hook::faults {

bool HookRefused() { return false; }

HANDLE CreateDropSwitch() { return nullptr; }

}  // namespace qpad::hook::faults
