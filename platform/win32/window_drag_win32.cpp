#include "platform/win32/window_drag.h"

#include <windowsx.h>

namespace qpad::platform::win32 {
namespace {

constexpr UINT kFollowIntervalMs = 15;

// The asynchronous key state names the physical buttons; with the buttons
// swapped, the logical left one is the physical right one.
bool LeftButtonDown() {
  const bool swapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
  return ::GetAsyncKeyState(swapped ? VK_RBUTTON : VK_LBUTTON) < 0;
}

POINT ScreenPointOf(HWND window, LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ClientToScreen(window, &p);
  return p;
}

}  // namespace

void WindowDrag::Begin(HWND window, POINT press) {
  RECT frame{};
  if (!::GetWindowRect(window, &frame)) return;
  grab_ = {press.x - frame.left, press.y - frame.top};
  keyWatch_.Reset();
  lastRead_ = press;
  active_ = true;
  ::SetCapture(window);
  ::SetTimer(window, kTimerId, kFollowIntervalMs, nullptr);
}

bool WindowDrag::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!active_) return false;
  switch (message) {
    case WM_MOUSEMOVE:
      Follow(window, ScreenPointOf(window, lParam));
      return true;
    case WM_LBUTTONUP:
      Follow(window, ScreenPointOf(window, lParam));
      End(window);
      return true;
    case WM_TIMER: {
      if (wParam != kTimerId) return false;
      if (!::IsWindowVisible(window) || keyWatch_.CameUp(LeftButtonDown(), ::GetTickCount())) {
        End(window);
        return true;
      }
      // Only a position that has changed since the last reading is news: a
      // lagging report must not take the window back from where a newer
      // move message put it.
      POINT cursor{};
      if (::GetCursorPos(&cursor) && (cursor.x != lastRead_.x || cursor.y != lastRead_.y)) {
        lastRead_ = cursor;
        Follow(window, cursor);
      }
      return true;
    }
    default:
      return false;
  }
}

void WindowDrag::Follow(HWND window, POINT cursor) const {
  ::SetWindowPos(window, nullptr, cursor.x - grab_.x, cursor.y - grab_.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowDrag::End(HWND window) {
  active_ = false;
  ::KillTimer(window, kTimerId);
  if (::GetCapture() == window) ::ReleaseCapture();
}

}  // namespace qpad::platform::win32
