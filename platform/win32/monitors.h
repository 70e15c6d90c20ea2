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

// The monitor that holds the larger part of `window`, or the nearest one.
MonitorInfo MonitorOfWindow(HWND window);

// The system metric `index` (SM_CYCAPTION, ...) at `dpi`: GetSystemMetricsForDpi
// where the system has it, else the metric at the screen's DPI scaled.
int32_t SystemMetricForDpi(int index, int32_t dpi);

// The outer size (width, height) of a window of `style` and `exStyle`
// without a menu bar around a client area of `clientWidth` x `clientHeight`
// at `dpi`: AdjustWindowRectExForDpi where the system has it, else
// AdjustWindowRectEx, whose frame is the screen's.
Point OuterSizeForDpi(int32_t clientWidth, int32_t clientHeight, DWORD style, DWORD exStyle, int32_t dpi);

// The DPI of the monitor a window is on (GetDpiForWindow where the system
// has it, else the screen's DPI).
int32_t DpiForWindow(HWND window);

// The window rectangle of a window of these styles whose client area is
// `client`, with the frame at `dpi` (AdjustWindowRectExForDpi where the
// system has it, else the frame at the system's DPI).
RECT WindowRectForClient(const RECT& client, DWORD style, DWORD exStyle, int32_t dpi);

}  // namespace qpad::platform::win32
