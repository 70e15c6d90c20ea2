#pragma once
// Conversions between the window system's handles and the plain values
// that pure code and the window system's own parameters carry them in.

#include <windows.h>

#include "platform/types.h"

namespace qpad::platform::win32 {

inline HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle AsWindowHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// A child window's identifier travels in CreateWindowEx's menu parameter.
inline HMENU ChildIdAsMenu(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

}  // namespace qpad::platform::win32
