#pragma once
// What a per-monitor DPI-aware window does when the system moves it onto a
// monitor of another DPI: it tells the system its outer size at the new DPI
// (WM_GETDPISCALEDSIZE), then lays itself out again and takes the suggested
// place (WM_DPICHANGED).

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/types.h"

namespace qpad::platform::win32 {

// WM_GETDPISCALEDSIZE (Windows 10 1703 on; the headers name it only for
// that version): a per-monitor window about to change its DPI is asked for
// its outer size at the new DPI, which then makes WM_DPICHANGED's suggested
// rectangle.
constexpr UINT kWmGetDpiScaledSize = 0x02E4;

struct DpiLayout {
  std::function<int32_t()> currentDpi;            // the DPI the window is laid out for
  std::function<Point(int32_t dpi)> outerSizeAt;  // its outer width and height at a DPI
  std::function<void(int32_t dpi)> layOut;        // fonts, pictures and children at a DPI
};

// The answer to `message` when it is one of the two DPI messages, nothing
// otherwise. A WM_DPICHANGED for the DPI the window is laid out for already
// changes nothing: a window that lays itself out for a monitor before it
// moves there gets that notice for the move.
std::optional<LRESULT> HandleDpiMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        const DpiLayout& layout);

}  // namespace qpad::platform::win32
