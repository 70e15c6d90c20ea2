#pragma once
// The desktop's monitors and the DPI a window shows at, read from the
// system. The decisions take them as plain values (platform/monitors.h).

#include <windows.h>

#include "platform/monitors.h"

namespace qpad::platform::win32 {

// Every monitor with its bounds, work area and DPI, the primary first, and
// the virtual screen around them.
DesktopLayout ReadDesktopLayout();

// The monitor that holds `p`, or the nearest one.
MonitorInfo MonitorAtPoint(Point p);

// The DPI of the monitor a window is on (GetDpiForWindow where the system
// has it, else the screen's DPI).
int32_t DpiForWindow(HWND window);

}  // namespace qpad::platform::win32
