#include "platform/win32/monitors.h"

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {

namespace {

Rect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The screen's DPI, for systems without a DPI per monitor or per window.
int32_t ScreenDpi() {
  const WindowDc screen(nullptr);
  if (screen.Get() == nullptr) return kBaseDpi;
  const int dpi = ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
  return dpi > 0 ? dpi : kBaseDpi;
}

// GetDpiForMonitor lives in shcore.dll from Windows 8.1 on, GetDpiForWindow
// in user32.dll from Windows 10 1607 on; both are looked up so that the
// programs still start on older systems.
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
// Both from Windows 10 1607 on, in user32.dll.
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

template <typename Function>
Function LookUpInUser32(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

GetDpiForMonitorFn LookUpGetDpiForMonitor() {
  HMODULE shcore = ::LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (shcore == nullptr) return nullptr;
  return reinterpret_cast<GetDpiForMonitorFn>(reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")));
}

int32_t MonitorDpi(HMONITOR monitor) {
  static const GetDpiForMonitorFn getDpiForMonitor = LookUpGetDpiForMonitor();
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  UINT x = 0;
  UINT y = 0;
  if (getDpiForMonitor != nullptr && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && y > 0) {
    return static_cast<int32_t>(y);
  }
  return ScreenDpi();
}

MonitorInfo ReadMonitor(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(monitor, &info)) {
    const Rect screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return MonitorInfo{screen, screen, ScreenDpi()};
  }
  return MonitorInfo{FromRect(info.rcMonitor), FromRect(info.rcWork), MonitorDpi(monitor)};
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
  auto& layout = *reinterpret_cast<DesktopLayout*>(context);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  const bool primary = ::GetMonitorInfoW(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
  const MonitorInfo read = ReadMonitor(monitor);
  if (primary) {
    layout.monitors.insert(layout.monitors.begin(), read);
  } else {
    layout.monitors.push_back(read);
  }
  return TRUE;
}

}  // namespace

DesktopLayout ReadDesktopLayout() {
  DesktopLayout layout;
  const int32_t left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int32_t top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  layout.virtualScreen = {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  ::EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&layout));
  if (layout.monitors.empty()) layout.monitors.push_back(MonitorAtPoint(Point{0, 0}));
  return layout;
}

MonitorInfo MonitorAtPoint(Point p) {
  return ReadMonitor(::MonitorFromPoint(POINT{p.x, p.y}, MONITOR_DEFAULTTONEAREST));
}

MonitorInfo MonitorOfWindow(HWND window) { return ReadMonitor(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)); }

Point OuterSizeForDpi(int32_t clientWidth, int32_t clientHeight, DWORD style, DWORD exStyle, int32_t dpi) {
  const RECT frame = WindowRectForClient({0, 0, clientWidth, clientHeight}, style, exStyle, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

int32_t DpiForWindow(HWND window) {
  static const auto getDpiForWindow = LookUpInUser32<GetDpiForWindowFn>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return static_cast<int32_t>(dpi);
  }
  return ScreenDpi();
}

int32_t SystemMetricForDpi(int index, int32_t dpi) {
  static const auto getSystemMetricsForDpi = LookUpInUser32<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi != nullptr && dpi > 0) return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
  return ::MulDiv(::GetSystemMetrics(index), dpi > 0 ? dpi : kBaseDpi, ScreenDpi());
}

RECT WindowRectForClient(const RECT& client, DWORD style, DWORD exStyle, int32_t dpi) {
  static const auto adjustForDpi = LookUpInUser32<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  RECT frame = client;
  if (adjustForDpi == nullptr || dpi <= 0 || !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    frame = client;
    ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
  return frame;
}

}  // namespace qpad::platform::win32
