#pragma once
// Real pointer input from one side only: every event is sent with
// SendInput and carries its own absolute position, so that a press or a
// release never lands where the pointer was a moment before; and the
// cursor stays at that place afterwards, for every program that asks.

#include <windows.h>

#include <chrono>

namespace qpad::e2e {

// What Windows puts into the extra information of the mouse input that it
// makes from a pen and from a touch.
inline constexpr ULONG_PTR kPenExtraInfo = 0xFF515700;
inline constexpr ULONG_PTR kTouchExtraInfo = 0xFF515780;

class PointerDriver {
 public:
  // What every following event carries as its dwExtraInfo: 0 (a mouse, at
  // the start), kPenExtraInfo or kTouchExtraInfo.
  void Carry(ULONG_PTR extraInfo) { extraInfo_ = extraInfo; }

  // Each call returns once the system's cursor is at `at`.
  void Move(POINT at);
  void Press(POINT at);    // left button down at `at`
  void Release(POINT at);  // left button up at `at`
  void Tap(POINT at);      // press and release at `at`

  void RightPress(POINT at);
  void RightRelease(POINT at);

  // Turns the wheel at `at` by `delta` (120 a notch; positive away from
  // the user).
  void Wheel(POINT at, int delta);

 private:
  static constexpr int kPlaceAttempts = 5;
  static constexpr std::chrono::milliseconds kCursorSettles{150};
  static constexpr std::chrono::milliseconds kCursorSettlesWithin{3000};
  static constexpr std::chrono::milliseconds kCursorFollows{500};

  void Send(POINT at, DWORD buttonFlags, DWORD data = 0);
  // One input event at `at`, sent without waiting.
  void Inject(POINT at, DWORD buttonFlags, DWORD data = 0) const;
  // One input event at `at`; waits a moment for the cursor to read there.
  void SendEvent(POINT at, DWORD buttonFlags, DWORD data = 0);
  // Where the cursor reads once the reading has not changed for
  // kCursorSettles (or, should it keep changing, after kCursorSettlesWithin).
  static POINT SettledCursor();
  // Whether the foreground window's move or size loop holds the pointer.
  static bool InMoveSizeLoop();
  // Moves the pointer to `at` so that every program reads it there; false
  // when that could not be done (said on the error stream).
  bool PlaceCursor(POINT at);

  ULONG_PTR extraInfo_ = 0;
};

}  // namespace qpad::e2e
