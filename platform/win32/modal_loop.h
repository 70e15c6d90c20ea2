#pragma once
// A window shown modally: while it is open the program's other windows take
// no input, and the caller waits inside a message loop of its own that
// still dispatches every message of the thread (timers, posted codes).

#include <windows.h>

#include <functional>

namespace qpad::platform::win32 {

// Runs the loop until `closed()` holds after a message has been handled.
// The other visible, enabled top-level windows of the thread are disabled
// for that time and enabled again afterwards; a window that appears
// meanwhile is left as it is. With `dialogKeys`, Tab, Enter and Esc act as
// in a dialog box. A WM_QUIT ends the loop and is posted again, so that
// the main loop ends too.
void RunModalLoop(HWND window, const std::function<bool()>& closed, bool dialogKeys);

}  // namespace qpad::platform::win32
