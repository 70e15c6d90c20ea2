#pragma once
// WM_TIMER identifiers of the main window's timers: Timer_End, the four
// panel timers and the one that follows the pointer through a gesture on
// the panel. Tests that watch Qpad's queue for the ticks use them too.

#include <cstdint>

#include "resident/display_host.h"

namespace qpad::resident {

inline constexpr uintptr_t kTimerEndId = 1;
inline constexpr uintptr_t kPointerTrackTimerId = 2;

constexpr uintptr_t PanelTimerId(PanelTimer timer) { return 10 + static_cast<uintptr_t>(timer); }

}  // namespace qpad::resident
