#pragma once
// Moves a window with the pointer while the left button stays down after a
// press on the window's drag area. The window follows the pointer at once,
// where the system's own move loop may only draw a frame until the release
// (or, under Wine, miss a release that came before the loop began), and no
// loop of its own runs: the window's messages keep flowing meanwhile.
//
// The window hands its WM_NCLBUTTONDOWN on HTCAPTION to Begin, and every
// message first to OnMessage, which takes the drag's own. A timer moves the
// window to where the system reports the cursor, every few milliseconds:
// the move messages may come late, out of order, or not at all (a window
// of a thread in the background, under Wine), and a window moved at each
// of them gets a new move message from the move itself.

#include <windows.h>

#include <cstdint>

#include "platform/key_up_watch.h"

namespace qpad::platform::win32 {

class WindowDrag {
 public:
  static constexpr UINT_PTR kTimerId = 0x5144;

  // `press` is the screen point of the press (the message's own).
  void Begin(HWND window, POINT press);
  // The window has been laid out again from `fromDpi` to `toDpi` (moved
  // onto a monitor of another DPI) while it may be dragged: the pointer
  // keeps its place on the scaled drag area.
  void Rescale(int32_t fromDpi, int32_t toDpi);
  // True when `message` was the drag's and has been handled.
  bool OnMessage(HWND window, UINT message, WPARAM wParam);

 private:
  void Follow(HWND window, POINT cursor) const;
  void End(HWND window);

  bool active_ = false;
  POINT grab_{};  // the pointer's offset from the window's corner
  KeyUpWatch keyWatch_;
};

}  // namespace qpad::platform::win32
