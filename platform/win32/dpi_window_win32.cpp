#include "platform/win32/dpi_window.h"

namespace qpad::platform::win32 {

#ifdef WM_GETDPISCALEDSIZE
static_assert(kWmGetDpiScaledSize == WM_GETDPISCALEDSIZE);
#endif

std::optional<LRESULT> HandleDpiMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        const DpiLayout& layout) {
  switch (message) {
    case kWmGetDpiScaledSize: {
      const Point outer = layout.outerSizeAt(LOWORD(wParam));
      *reinterpret_cast<SIZE*>(lParam) = {outer.x, outer.y};
      return TRUE;
    }
    case WM_DPICHANGED: {
      const int32_t dpi = HIWORD(wParam);
      if (dpi == layout.currentDpi()) return 0;
      layout.layOut(dpi);
      // The suggestion keeps the window under the pointer; its size is the
      // one WM_GETDPISCALEDSIZE answered, taken again for systems that do
      // not ask.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      const Point outer = layout.outerSizeAt(dpi);
      ::SetWindowPos(window, nullptr, suggested.left, suggested.top, outer.x, outer.y, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace qpad::platform::win32
