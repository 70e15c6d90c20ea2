#pragma once
// The monitors of the desktop as plain values: where each lies on the
// virtual screen and at which DPI it shows. The window-system side reads
// them (platform/win32/monitors.h); the decisions take them from here, so
// that several monitors and mixed scales are tested with made-up layouts.

#include <cstdint>
#include <vector>

#include "platform/dpi.h"
#include "platform/types.h"

namespace qpad::platform {

struct MonitorInfo {
  Rect bounds;    // the whole monitor, in virtual-screen pixels
  Rect workArea;  // the monitor without the task bar
  int32_t dpi = kBaseDpi;
  friend bool operator==(const MonitorInfo& a, const MonitorInfo& b) {
    return a.bounds == b.bounds && a.workArea == b.workArea && a.dpi == b.dpi;
  }
};

struct DesktopLayout {
  // The rectangle that holds every monitor; its corner may be negative.
  Rect virtualScreen;
  // The primary monitor first.
  std::vector<MonitorInfo> monitors;

  // The monitor that holds `p`, else the nearest one (the one with the
  // smallest distance to its rectangle, the first on a tie), as the system
  // picks it for a point between or beside the monitors. A layout without
  // monitors answers one monitor as large as the virtual screen.
  MonitorInfo MonitorAt(Point p) const;

  // One monitor of `bounds` at `dpi`, its work area the whole monitor.
  static DesktopLayout Single(Rect bounds, int32_t dpi = kBaseDpi);
};

}  // namespace qpad::platform
