#pragma once
// Synthesized input as data. The pure units build the exact sequence of
// events and waits that an action needs; the window-system side plays it
// (platform/win32), and unit tests compare it step by step.

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/types.h"

namespace qpad::platform {

enum class StepKind {
  Pump,       // handle every message waiting in the thread's queue
  Wait,       // suspend the thread for `a` milliseconds
  SetCursor,  // put the cursor at (a, b)
  Mouse,      // one mouse event with flags `a` (MOUSEEVENTF_*), no movement
  KeyDown,    // key `a` (8-bit virtual-key code) down with scan code `b`
  KeyUp,      // key `a` up with scan code `b`
  Front,      // ask the system to bring the action's window to the front
};

struct InputStep {
  StepKind kind = StepKind::Pump;
  int32_t a = 0;
  int32_t b = 0;
  bool extended = false;  // keys: the scan code has the E0 prefix (KEYEVENTF_EXTENDEDKEY)
  friend bool operator==(const InputStep& x, const InputStep& y) {
    return x.kind == y.kind && x.a == y.a && x.b == y.b && x.extended == y.extended;
  }
};

using InputSequence = std::vector<InputStep>;

// Mouse event flags, as the system defines them.
constexpr int32_t kMouseLeftDown = 0x0002;
constexpr int32_t kMouseLeftUp = 0x0004;
constexpr int32_t kMouseRightDown = 0x0008;
constexpr int32_t kMouseRightUp = 0x0010;

// The position that an absolute mouse event over the whole virtual screen
// (MOUSEEVENTF_ABSOLUTE with MOUSEEVENTF_VIRTUALDESK) carries for `pixel`,
// on one axis of a virtual screen that begins at `origin` (negative when a
// monitor lies left of or above the primary one) and is `size` pixels long:
// (pixel - origin) * 65535 / (size - 1), from 0 at the first pixel to
// 65535 at the last. The quotient is rounded up: the system maps a
// position p back to origin + p * size / 65536, truncated, and only the
// rounded-up value lands on the same pixel for every pixel of every screen
// size (rounded to the nearest, some pixels of a screen 1280 or more wide
// land one to the left). Pixels off the screen are held to its edges.
constexpr int32_t NormalizedAbsolute(int32_t pixel, int32_t origin, int32_t size) {
  if (size <= 1) return 0;
  const int64_t offset = int64_t{pixel} - origin;
  if (offset <= 0) return 0;
  if (offset >= size - 1) return 65535;
  return static_cast<int32_t>((offset * 65535 + (size - 2)) / (size - 1));
}

inline InputStep Pump() { return {StepKind::Pump, 0, 0}; }
inline InputStep Wait(int32_t ms) { return {StepKind::Wait, ms, 0}; }
inline InputStep SetCursor(Point p) { return {StepKind::SetCursor, p.x, p.y}; }
inline InputStep MouseEvent(int32_t flags) { return {StepKind::Mouse, flags, 0}; }
inline InputStep KeyDown(int32_t vk, int32_t scan, bool extended = false) {
  return {StepKind::KeyDown, vk & 0xFF, scan, extended};
}
inline InputStep KeyUp(int32_t vk, int32_t scan = 0, bool extended = false) {
  return {StepKind::KeyUp, vk & 0xFF, scan, extended};
}
inline InputStep Front() { return {StepKind::Front, 0, 0}; }

// Readable failures in tests: "KeyDown(17,29)", "KeyUp(37,75,E0)".
inline std::ostream& operator<<(std::ostream& out, const InputStep& step) {
  static const char* const kNames[] = {"Pump", "Wait", "SetCursor", "Mouse", "KeyDown", "KeyUp", "Front"};
  out << kNames[static_cast<int>(step.kind)] << '(' << step.a << ',' << step.b;
  return out << (step.extended ? ",E0)" : ")");
}

// Plays a sequence; `front` is the window that Front steps bring forward.
class InputPlayer {
 public:
  virtual ~InputPlayer() = default;
  virtual void Play(const InputSequence& steps, WindowHandle front) = 0;
};

}  // namespace qpad::platform
