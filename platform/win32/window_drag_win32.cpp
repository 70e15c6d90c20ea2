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

// Where the pointer was when the message being handled was made, on the
// screen. (Its client coordinates would have to be turned by where the
// window was then, and the drag moves the window in between.)
POINT MessageScreenPoint() {
  const DWORD at = ::GetMessagePos();
  return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
}

}  // namespace

void WindowDrag::Begin(HWND window, POINT press) {
  RECT frame{};
  if (!::GetWindowRect(window, &frame)) return;
  grab_ = {press.x - frame.left, press.y - frame.top};
  keyWatch_.Reset();
  active_ = true;
  ::SetCapture(window);
  ::SetTimer(window, kTimerId, kFollowIntervalMs, nullptr);
}

void WindowDrag::Rescale(int32_t fromDpi, int32_t toDpi) {
  if (fromDpi <= 0) return;
  grab_ = {::MulDiv(grab_.x, toDpi, fromDpi), ::MulDiv(grab_.y, toDpi, fromDpi)};
}

bool WindowDrag::OnMessage(HWND window, UINT message, WPARAM wParam) {
  if (!active_) return false;
  switch (message) {
    case WM_MOUSEMOVE:
      return true;  // the timer follows: see the header
    case WM_LBUTTONUP:
      Follow(window, MessageScreenPoint());
      End(window);
      return true;
    case WM_TIMER: {
      if (wParam != kTimerId) return false;
      if (!::IsWindowVisible(window) || keyWatch_.CameUp(LeftButtonDown(), ::GetTickCount())) {
        End(window);
        return true;
      }
      POINT cursor{};
      if (::GetCursorPos(&cursor)) Follow(window, cursor);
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
