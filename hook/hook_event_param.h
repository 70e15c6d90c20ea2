#pragma once
// The long parameter of a press or a release, with the desktop point of a
// tap read from a digitizer. The hook's own codes carry the PointerKind
// alone (0, 1 or 2), and Qpad reads the cursor for them; a code from a
// digitizer also carries where the tap was, since in a program that
// handles pointer input itself the cursor need not follow the pen:
//
//   bits  0 -  7  the PointerKind (1 pen, 2 touch)
//   bit   8       set: a point follows
//   bits 32 - 47  x, 16-bit two's complement (desktop coordinates)
//   bits 48 - 63  y, likewise
//
// The word parameter keeps the codes 1 and 2; nothing else changes for a
// program that reads only those. The parameter is 64 bits wide in every
// program of the system (64-bit builds only).

#include <cstdint>
#include <optional>

#include "platform/types.h"
#include "protocol/hook_protocol.h"

namespace qpad::hook {

inline constexpr int64_t kParamHasPoint = 0x100;

struct HookEvent {
  PointerKind kind = PointerKind::Mouse;
  std::optional<platform::Point> at;  // nothing: the cursor tells where
};

constexpr int64_t ParamWithPoint(PointerKind kind, platform::Point at) {
  const uint64_t x = static_cast<uint16_t>(static_cast<int16_t>(at.x));
  const uint64_t y = static_cast<uint16_t>(static_cast<int16_t>(at.y));
  return static_cast<int64_t>(static_cast<uint64_t>(kind) | static_cast<uint64_t>(kParamHasPoint) | (x << 32) |
                              (y << 48));
}

// Anything that is not exactly the form above is read by PointerKindFromParam.
constexpr HookEvent HookEventFromParam(int64_t param) {
  const auto bits = static_cast<uint64_t>(param);
  const uint64_t low = bits & 0xFFFFFFFFu;
  const bool penOrTouch = (low & 0xFF) == static_cast<uint64_t>(PointerKind::Pen) ||
                          (low & 0xFF) == static_cast<uint64_t>(PointerKind::Touch);
  if ((low & ~uint64_t{0xFF}) != static_cast<uint64_t>(kParamHasPoint) || !penOrTouch)
    return HookEvent{PointerKindFromParam(param), std::nullopt};
  const auto x = static_cast<int16_t>(static_cast<uint16_t>(bits >> 32));
  const auto y = static_cast<int16_t>(static_cast<uint16_t>(bits >> 48));
  return HookEvent{static_cast<PointerKind>(low & 0xFF), platform::Point{x, y}};
}

}  // namespace qpad::hook
