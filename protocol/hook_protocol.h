#pragma once
// What Qpad, its hook library and the settings editor agree on: the names of
// the shared block and of the registered message, the block's layout and the
// codes that the message carries. No window-system types, so the pure units
// can use it.

#include <cstddef>
#include <cstdint>

namespace qpad::hook {

// Named memory block on the paging file: three 32-bit little-endian fields.
inline constexpr wchar_t kSharedBlockName[] = L"Brannock_QuillAid_Memory";
inline constexpr std::size_t kSharedBlockSize = 12;
inline constexpr std::size_t kReservedOffset = 0;  // the hook library's own
inline constexpr std::size_t kWindowOffset = 4;    // the window that receives the codes
inline constexpr std::size_t kMessageOffset = 8;   // the registered message's number

// Registered message, always posted to the window of kWindowOffset; its word
// parameter carries one of the codes below. For a press and a release the
// long parameter carries the PointerKind of the input, and for a tap read
// from a digitizer its point too (hook_event_param.h); for the reload it is 0.
inline constexpr wchar_t kMessageName[] = L"Brannock_QuillAid_Msg";

enum HookCode : int32_t {
  kCodePress = 1,    // the left button went down, anywhere on the desktop
  kCodeRelease = 2,  // the left button went up
  kCodeReload = 3,   // the settings editor has closed: read the data files again
};

// What made a press or a release. Windows marks the mouse input that it
// makes from a pen or a touch in the event's extra information: the upper
// 24 bits of its low 32 hold the signature 0xFF5157, and bit 0x80 tells a
// touch from a pen. Everything else, 0 included, is a mouse (or a touchpad,
// or a pen tablet whose driver sends plain mouse input).
enum class PointerKind : int32_t {
  Mouse = 0,
  Pen = 1,
  Touch = 2,
};

inline constexpr uint32_t kPenTouchSignatureMask = 0xFFFFFF00u;
inline constexpr uint32_t kPenTouchSignature = 0xFF515700u;
inline constexpr uint32_t kTouchBit = 0x80u;

// A mask and a compare: this runs on the hook thread for every event.
constexpr PointerKind PointerKindOf(uint64_t extraInfo) {
  if ((extraInfo & kPenTouchSignatureMask) != kPenTouchSignature) return PointerKind::Mouse;
  return (extraInfo & kTouchBit) != 0 ? PointerKind::Touch : PointerKind::Pen;
}

// The kind that a posted long parameter names; anything unknown is a mouse.
constexpr PointerKind PointerKindFromParam(int64_t param) {
  if (param == static_cast<int64_t>(PointerKind::Pen)) return PointerKind::Pen;
  if (param == static_cast<int64_t>(PointerKind::Touch)) return PointerKind::Touch;
  return PointerKind::Mouse;
}

}  // namespace qpad::hook
