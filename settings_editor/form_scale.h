#pragma once
// The editor's forms at the scale of the monitor they are on. The layout
// tables (settings_layout.h, item_editor_layout.h, window_width.h) keep the
// figures of a 96-DPI screen; every row, font and window size goes through
// a FormScale on its way to the screen, so that at 96 DPI nothing changes
// and at any other DPI touching rows still touch.

#include <cstdint>

#include "platform/dpi.h"
#include "platform/monitors.h"
#include "platform/types.h"

namespace qpad::editor {

// A font of the tables: its cell height in pixels of a 96-DPI screen.
struct FontSpec {
  int pixels = 15;
  bool bold = false;
  bool underline = false;
};

class FormScale {
 public:
  constexpr FormScale() = default;
  constexpr explicit FormScale(int32_t dpi) : dpi_(dpi > 0 ? dpi : platform::kBaseDpi) {}

  constexpr int32_t Dpi() const { return dpi_; }
  constexpr int32_t operator()(int32_t value) const { return platform::ScaleForDpi(value, dpi_); }
  constexpr platform::Point operator()(platform::Point p) const { return platform::ScaleForDpi(p, dpi_); }
  // A control's row, scaled edge by edge.
  constexpr platform::LayoutRect operator()(platform::LayoutRect r) const { return platform::ScaleForDpi(r, dpi_); }
  constexpr FontSpec operator()(FontSpec font) const {
    return {platform::ScaleForDpi(font.pixels, dpi_), font.bold, font.underline};
  }
  friend constexpr bool operator==(FormScale a, FormScale b) { return a.dpi_ == b.dpi_; }
  friend constexpr bool operator!=(FormScale a, FormScale b) { return a.dpi_ != b.dpi_; }

 private:
  int32_t dpi_ = platform::kBaseDpi;
};

// A window's width or height at a scale: `designed` is the extent that the
// tables give for the whole window, frame included, with `frameAt96` the
// frame's share at 96 DPI; the client part is scaled and the frame is the
// one the system draws at that DPI. At 96 DPI this is `designed` itself.
constexpr int32_t WindowExtent(int32_t designed, int32_t frameAt96, int32_t frameAtDpi, FormScale scale) {
  return scale(designed - frameAt96) + frameAtDpi;
}

// Where a form of `size` (window pixels at the monitor's scale) designed to
// open at `designed` (screen pixels of a 96-DPI screen) opens on `monitor`:
// as far from the monitor's corner as designed, scaled to the monitor's
// DPI, and moved back into the monitor's work area where it would reach
// beyond it (onto its left and top edges when it is larger).
constexpr platform::Point ScreenPositionOn(platform::Point designed, platform::Point size,
                                           const platform::MonitorInfo& monitor) {
  const FormScale scale(monitor.dpi);
  const platform::Rect& work = monitor.workArea;
  auto within = [](int32_t place, int32_t extent, int32_t low, int32_t high) {
    if (place + extent > high) place = high - extent;
    return place < low ? low : place;
  };
  return {within(monitor.bounds.left + scale(designed.x - monitor.bounds.left), size.x, work.left, work.right),
          within(monitor.bounds.top + scale(designed.y - monitor.bounds.top), size.y, work.top, work.bottom)};
}

}  // namespace qpad::editor
