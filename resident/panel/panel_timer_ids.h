#pragma once
// WM_TIMER identifiers of the main window's timers: Timer_End, the four
// panel timers, the one that follows the pointer through a gesture on the
// panel, the tray icon's retry and the prompt write of the recent phrases.
// Tests that watch Qpad's queue for the ticks use them too.

#include <cstdint>

#include "resident/panel/display_host.h"

namespace qpad::resident::panel {

inline constexpr uintptr_t kTimerEndId = 1;
inline constexpr uintptr_t kPointerTrackTimerId = 2;
inline constexpr uintptr_t kTrayRetryTimerId = 3;
inline constexpr uintptr_t kRecentTextsSaveTimerId = 4;

constexpr uintptr_t PanelTimerId(PanelTimer timer) { return 10 + static_cast<uintptr_t>(timer); }

}  // namespace qpad::resident::panel
