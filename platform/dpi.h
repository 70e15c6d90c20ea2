#pragma once
// Screen scale. Every figure of the layout tables and every pixel rule is
// given for a 96-DPI screen; a window on a monitor of another DPI takes
// them through these functions, which round as the system's MulDiv does
// (to the nearest, halves away from zero).

#include <cstdint>

#include "platform/types.h"

namespace qpad::platform {

constexpr int32_t kBaseDpi = 96;

// value * dpi / 96, rounded to the nearest integer, halves away from zero.
constexpr int32_t ScaleForDpi(int32_t value, int32_t dpi) {
  const int64_t product = static_cast<int64_t>(value) * dpi;
  const int64_t half = kBaseDpi / 2;
  return static_cast<int32_t>(product >= 0 ? (product + half) / kBaseDpi : -((-product + half) / kBaseDpi));
}

constexpr Point ScaleForDpi(Point p, int32_t dpi) { return {ScaleForDpi(p.x, dpi), ScaleForDpi(p.y, dpi)}; }

// A layout rectangle scaled edge by edge, so that rectangles that touch at
// 96 DPI still touch at any other DPI.
constexpr LayoutRect ScaleForDpi(LayoutRect r, int32_t dpi) {
  const int32_t x = ScaleForDpi(r.x, dpi);
  const int32_t y = ScaleForDpi(r.y, dpi);
  return {x, y, ScaleForDpi(r.x + r.width, dpi) - x, ScaleForDpi(r.y + r.height, dpi) - y};
}

constexpr Rect ScaleForDpi(Rect r, int32_t dpi) {
  return {ScaleForDpi(r.left, dpi), ScaleForDpi(r.top, dpi), ScaleForDpi(r.right, dpi), ScaleForDpi(r.bottom, dpi)};
}

}  // namespace qpad::platform
