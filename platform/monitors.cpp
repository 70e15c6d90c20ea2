/*
 * Picks the monitor for a point by its distance from each monitor's bounds, keeping the first
 * closest, and builds one-monitor layouts.
 */
#include "platform/monitors.h"

#include <algorithm>
#include <limits>

namespace qpad::platform {

namespace {

// How far `p` lies outside `r` (0 inside), as the square of the distance.
int64_t DistanceSquared(Point p, Rect r) {
  // Right and bottom lie outside, so the last pixel inside is right - 1: with left 0, right 100
  // and x 105, dx is 105 - 99 = 6.
  const int64_t dx = p.x < r.left ? int64_t{r.left} - p.x : p.x >= r.right ? int64_t{p.x} - (r.right - 1) : 0;
  const int64_t dy = p.y < r.top ? int64_t{r.top} - p.y : p.y >= r.bottom ? int64_t{p.y} - (r.bottom - 1) : 0;
  return dx * dx + dy * dy;
}

}  // namespace

MonitorInfo DesktopLayout::MonitorAt(Point p) const {
  if (monitors.empty()) return MonitorInfo{virtualScreen, virtualScreen, kBaseDpi};
  const MonitorInfo* best = &monitors.front();
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  for (const MonitorInfo& monitor : monitors) {
    const int64_t distance = DistanceSquared(p, monitor.bounds);
    // Strictly smaller, so on a tie the earlier monitor, the primary one first, is kept.
    if (distance < bestDistance) {
      best = &monitor;
      bestDistance = distance;
    }
  }
  return *best;
}

DesktopLayout DesktopLayout::Single(Rect bounds, int32_t dpi) {
  return DesktopLayout{bounds, {MonitorInfo{bounds, bounds, dpi}}};
}

}  // namespace qpad::platform
