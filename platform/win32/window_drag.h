#pragma once
// Moves a window with the pointer while the left button stays down after a
// press on the window's drag area. The window follows the pointer at once,
// where the system's own move loop may only draw a frame until the release
// (or, under Wine, miss a release that came before the loop began), and no
// loop of its own runs: the window's messages keep flowing meanwhile.
//
// The window hands its WM_NCLBUTTONDOWN on HTCAPTION to Begin, and every
// message first to OnMessage, which takes the drag's own. Places come from
// the messages themselves where they carry one: the cursor position that
// the system reports may lag behind the input for a moment.

#include <windows.h>

#include "platform/key_up_watch.h"

namespace qpad::platform::win32 {

class WindowDrag {
 public:
  // The timer that reads the pointer where the capture does not bring the
  // moves (a window of a thread in the background, under Wine).
  static constexpr UINT_PTR kTimerId = 0x5144;

  // `press` is the screen point of the press (the message's own).
  void Begin(HWND window, POINT press);
  // True when `message` was the drag's and has been handled.
  bool OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Active() const { return active_; }

 private:
  void Follow(HWND window, POINT cursor) const;
  void End(HWND window);

  bool active_ = false;
  POINT grab_{};        // the pointer's offset from the window's corner
  POINT lastRead_{};    // the cursor position that the timer read last
  KeyUpWatch keyWatch_;
};

}  // namespace qpad::platform::win32
