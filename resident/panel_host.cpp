/*
 * Implements the panel's host calls over Win32 on one panel window handle, which is attached after
 * the window is created. Timers are tracked in running_ so that a start never restarts a running
 * period. Changes to shape, place and visibility are made without activating the panel.
 * MakePanelInputPlayer hides the panel when a synthesized event would land on its outline.
 */
#include "resident/panel_host.h"

#include "platform/text_codec.h"
#include "platform/win32/integrity_level.h"
#include "platform/win32/message_box.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/monitors.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window_handles.h"
#include "resident/UPopMenu.h"
#include "resident/application.h"
#include "resident/panel/panel_timer_ids.h"
#include "resident/win32/panel_artwork.h"

namespace qpad::resident {
namespace {

using menu::MenuRequest;
using panel::kSbLineDown;
using panel::kSbLineLeft;
using panel::kSbLineRight;
using panel::kSbLineUp;
using panel::kSbPageDown;
using panel::kSbPageUp;
using panel::kWmHScroll;
using panel::kWmVScroll;
using panel::PanelHeight;
using panel::PanelMenuRequest;
using panel::PanelTimer;
using panel::PanelWidth;
using panel::ScrollMessage;
using platform::Point;
using platform::Rect;
using platform::WindowHandle;
using win32::ShapeRegion;

// Timer ids come from PanelTimerId; Slot uses the timer's enum value as the index into running_.
UINT_PTR TimerId(PanelTimer timer) { return PanelTimerId(timer); }
size_t Slot(PanelTimer timer) { return static_cast<size_t>(timer); }

using platform::win32::AsHwnd;
using platform::win32::AsWindowHandle;

// Topmost changes of the panel never activate it.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// The scroll messages that the M button's decisions send (panel_buttons.h).
static_assert(kWmHScroll == WM_HSCROLL && kWmVScroll == WM_VSCROLL);
// SendScroll passes these constants unchanged to SendMessageTimeoutW, so they must equal the Win32
// values.
static_assert(kSbLineUp == SB_LINEUP && kSbLineDown == SB_LINEDOWN && kSbPageUp == SB_PAGEUP &&
              kSbPageDown == SB_PAGEDOWN);
static_assert(kSbLineLeft == SB_LINELEFT && kSbLineRight == SB_LINERIGHT);

}  // namespace

// Tests each of the four panel timers in turn; the ids of other timers, such as kTimerEndId, give
// nothing.
std::optional<PanelTimer> PanelHost::TimerOf(UINT_PTR id) {
  for (PanelTimer timer : {PanelTimer::Display, PanelTimer::Hold, PanelTimer::Draw, PanelTimer::Guard}) {
    if (TimerId(timer) == id) return timer;
  }
  return std::nullopt;
}

Point PanelHost::CursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  return {p.x, p.y};
}

platform::MonitorInfo PanelHost::MonitorAt(Point p) { return platform::win32::MonitorAtPoint(p); }

WindowHandle PanelHost::WindowFromPoint(Point p) { return AsWindowHandle(::WindowFromPoint({p.x, p.y})); }

WindowHandle PanelHost::ForegroundWindow() { return AsWindowHandle(::GetForegroundWindow()); }

// The timer is marked running only when SetTimer succeeds, so a failed start is tried again at the
// next call.
void PanelHost::StartTimer(PanelTimer timer) {
  if (running_[Slot(timer)]) return;
  if (::SetTimer(panel_, TimerId(timer), static_cast<UINT>(TimerInterval(timer)), nullptr))
    running_[Slot(timer)] = true;
}

void PanelHost::StopTimer(PanelTimer timer) {
  ::KillTimer(panel_, TimerId(timer));
  running_[Slot(timer)] = false;
}

bool PanelHost::PanelVisible() { return ::IsWindowVisible(panel_) != FALSE; }

Rect PanelHost::PanelRect() {
  RECT r{};
  ::GetWindowRect(panel_, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// Resizes first, then sets the outline for the new size; InvalidateRect with FALSE repaints
// without erasing the background first.
void PanelHost::ApplyShape(int shape, int32_t dpi) {
  ::SetWindowPos(panel_, nullptr, 0, 0, PanelWidth(dpi), PanelHeight(dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The window owns the region from here on.
  ::SetWindowRgn(panel_, ShapeRegion(shape, dpi).Release(), TRUE);
  ::InvalidateRect(panel_, nullptr, FALSE);
}

void PanelHost::MovePanel(Point topLeft) {
  ::SetWindowPos(panel_, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// SW_SHOWNOACTIVATE shows the panel without taking the keyboard; SetWindowPos then puts it in the
// topmost band, also without activating it.
void PanelHost::ShowPanelWindow() {
  ::ShowWindow(panel_, SW_SHOWNOACTIVATE);
  ::SetWindowPos(panel_, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | kKeepPlace);
}

void PanelHost::HidePanelWindow() {
  ::ShowWindow(panel_, SW_HIDE);
  ::SetWindowPos(panel_, HWND_TOPMOST, 0, 0, 0, 0, SWP_HIDEWINDOW | kKeepPlace);
}

void PanelHost::PumpMessages() { platform::win32::ProcessPendingMessages(); }

// GetClassNameW returns the length without the terminating null, at most 1000 characters here; on
// failure it returns 0 and the result is an empty string.
std::string PanelHost::ClassNameOf(WindowHandle window) {
  wchar_t name[1001] = {};
  const int length = ::GetClassNameW(AsHwnd(window), name, 1001);
  return length > 0 ? platform::WideToUtf8(std::wstring_view(name, static_cast<size_t>(length))) : std::string();
}

bool PanelHost::SendScroll(WindowHandle window, ScrollMessage message) {
  // A hung window is given up at once, a slow one after kScrollWaitMs.
  DWORD_PTR result = 0;
  // True only when the window answered within the wait. An lParam of 0 addresses the window's
  // standard scroll bar rather than a scroll bar control.
  return ::SendMessageTimeoutW(AsHwnd(window), message.message, message.wParam, 0, SMTO_ABORTIFHUNG, kScrollWaitMs,
                               &result) != 0;
}

std::optional<int32_t> PanelHost::OwnIntegrityLevel() { return platform::win32::OwnIntegrityLevel(); }

std::optional<int32_t> PanelHost::IntegrityLevelOf(WindowHandle window) {
  return platform::win32::IntegrityLevelOfWindow(AsHwnd(window));
}

void PanelHost::ShowRefusal(std::string_view utf8Text) { platform::win32::ShowError(kApplicationTitle, utf8Text); }

void PanelHost::ShowMenuModal(const PanelMenuRequest& request) {
  if (!menu_) return;
  // The menu gets the request's position and tray flag, plus the window set by the latest
  // SetActionWindow.
  MenuRequest menu;
  menu.MenuLeft = request.MenuLeft;
  menu.MenuTop = request.MenuTop;
  menu.ActionWindow = actionWindow_;
  menu.FromTray = request.FromTray;
  menu_->ShowModal(menu);
}

namespace {

// Tests the rectangle first; a panel that is absent, hidden or missed never covers. Example: with
// bounds at {400,300}, at = {410,320} tests the region at {10,20}.
bool Covers(HWND panel, POINT at) {
  RECT bounds{};
  if (!panel || !::IsWindowVisible(panel) || !::GetWindowRect(panel, &bounds) || !::PtInRect(&bounds, at)) return false;
  // The outline, not the rectangle: the window region is in window coordinates.
  platform::win32::UniqueGdiObject<HRGN> outline(::CreateRectRgn(0, 0, 0, 0));
  // ERROR means the window has no region, so its whole rectangle counts as the outline.
  if (::GetWindowRgn(panel, outline.Get()) == ERROR) return true;
  return ::PtInRegion(outline.Get(), at.x - bounds.left, at.y - bounds.top) != FALSE;
}

}  // namespace

platform::win32::Win32InputPlayer MakePanelInputPlayer(const PanelHost& host) {
  // The lambda keeps a reference to host, so the host must outlive the player. Only SW_HIDE runs
  // here, and the z-order is left as it is.
  return platform::win32::Win32InputPlayer([&host](POINT at) {
    // A click meant for the window under the panel must not land on the
    // panel, which is still shown while its action runs.
    if (Covers(host.Panel(), at)) ::ShowWindow(host.Panel(), SW_HIDE);
  });
}

}  // namespace qpad::resident
