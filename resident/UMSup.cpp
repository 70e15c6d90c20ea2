#include "resident/UMSup.h"

#include <windowsx.h>

#include <utility>

#include "hook/hook_event_param.h"
#include "hook/qpad_hook.h"
#include "platform/win32/message_box.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/monitors.h"
#include "platform/win32/program_icon.h"
#include "protocol/hook_protocol.h"
#include "resident/UPopMenu.h"
#include "resident/application.h"
#include "resident/lifecycle/hook_message_filter.h"
#include "resident/panel/panel_timer_ids.h"
#include "resident/resource_ids.h"
#include "resident/win32/panel_artwork.h"

namespace qpad::resident {
namespace {

using lifecycle::FilterHookCode;
using lifecycle::HookAction;
using lifecycle::HookFilterState;
using lifecycle::kTrayLeftButtonDouble;
using lifecycle::kTrayLeftButtonDown;
using lifecycle::kTrayLeftButtonUp;
using lifecycle::kTrayRetryIntervalMs;
using lifecycle::SharedBlockResult;
using menu::MenuRequest;
using menu::TrayFollowUp;
using menu::TrayFollowUpKind;
using panel::HitTestAnswer;
using panel::kPointerTrackTimerId;
using panel::kRecentTextsSaveTimerId;
using panel::kTimerEndId;
using panel::kTrayRetryTimerId;
using panel::MouseKey;
using panel::PanelButton;
using panel::PanelHeight;
using panel::PanelStartBounds;
using panel::PanelTimer;
using panel::PanelWidth;
using panel::PointerRelease;
using platform::Point;
using platform::Rect;
using platform::win32::HookSharedBlock;
using platform::win32::PaintSession;
using platform::win32::SelectedObject;
using platform::win32::UniqueGdiObject;
using platform::win32::UniqueMemoryDc;
using win32::PaintPanel;
using win32::TaskbarCreatedMessage;

constexpr wchar_t kMutexName[] = L"Brannock_TQpad";

constexpr UINT kTimerEndInterval = 500;

// A recorded phrase reaches its file this long after the paste, once the
// menu has closed.
constexpr UINT kRecentTextsSaveDelayMs = 500;

// The tray icon's mouse messages.
constexpr UINT kTrayIconMessage = WM_APP + 1;
static_assert(kTrayLeftButtonDown == WM_LBUTTONDOWN && kTrayLeftButtonUp == WM_LBUTTONUP &&
              kTrayLeftButtonDouble == WM_LBUTTONDBLCLK);

// The display logic answers WM_NCHITTEST with the system's values.
static_assert(static_cast<LRESULT>(HitTestAnswer::Client) == HTCLIENT &&
              static_cast<LRESULT>(HitTestAnswer::Caption) == HTCAPTION);

// How often the pointer is read while a gesture on the panel is under way.
constexpr UINT kPointerTrackInterval = 15;

Point PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The asynchronous key state names the physical buttons; with the buttons
// swapped, the logical left one is the physical right one.
bool LogicalButtonDown(MouseKey key) {
  const bool swapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
  const bool left = (key == MouseKey::Left) != swapped;
  return ::GetAsyncKeyState(left ? VK_LBUTTON : VK_RBUTTON) < 0;
}

}  // namespace

TFrm_MSup::TFrm_MSup(std::filesystem::path dataFolder) : lifecycle_(DataFolder{std::move(dataFolder)}, *this) {}

bool TFrm_MSup::Create(HWND owner) {
  platform::win32::WindowDescription description;
  description.className = L"TFrm_MSup";
  description.caption = kApplicationTitle;
  description.style = WS_POPUP;
  description.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  description.owner = owner;
  // Recorded position: off every monitor, left of the virtual screen.
  const Rect start = PanelStartBounds(platform::win32::ReadDesktopLayout().virtualScreen);
  description.bounds = RECT{start.left, start.top, start.right, start.bottom};
  if (!CreateNativeWindow(description)) return false;
  host_.AttachPanel(Handle());
  FormCreate();
  return true;
}

void TFrm_MSup::AttachMenuWindow(TFrm_PopMenu& menuWindow) {
  menuWindow_ = &menuWindow;
  host_.AttachMenu(menuWindow);
  menuWindow.OnRecentTextRecorded([this] { lifecycle_.RecentTextRecorded(); });
}

void TFrm_MSup::FormCreate() {
  startResult_ = lifecycle_.StartUp();
  if (!Running()) return;
  // Shown where it was created, off-screen; the display timer runs from
  // here on, and its first tick finds the pointer outside and hides it.
  ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  logic_.Start();
  logic_.SelectShape(1);
  platform::win32::UniqueIcon icon =
      platform::win32::LoadProgramIcon(IDI_QPAD, ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  if (!abfTrayIcon1.Add(Handle(), kTrayIconMessage, std::move(icon), kApplicationTitle)) TrayAddFailed();
}

void TFrm_MSup::TrayAddFailed() {
  if (trayRetry_.Failed()) ::SetTimer(Handle(), kTrayRetryTimerId, kTrayRetryIntervalMs, nullptr);
  else ::KillTimer(Handle(), kTrayRetryTimerId);
}

void TFrm_MSup::RestoreTrayIcon() {
  if (abfTrayIcon1.Restore()) {
    ::KillTimer(Handle(), kTrayRetryTimerId);
    trayRetry_.Reset();
  } else {
    TrayAddFailed();
  }
}

void TFrm_MSup::FormShow() {
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TFrm_MSup::FormPaint() {
  // Drawn off-screen first, so the picture never flickers while it changes.
  // Drawn at the DPI of the monitor it is shown on, not scaled afterwards.
  PaintSession paint(Handle());
  const int32_t dpi = logic_.state().ActiveDpi;
  const int width = PanelWidth(dpi);
  const int height = PanelHeight(dpi);
  UniqueMemoryDc memory(::CreateCompatibleDC(paint.Dc()));
  UniqueGdiObject<HBITMAP> picture(::CreateCompatibleBitmap(paint.Dc(), width, height));
  if (!memory || !picture) return;
  SelectedObject use(memory.Get(), picture.Get());
  PaintPanel(memory.Get(), logic_.state().ActiveShape, dpi, pointer_.HeldButton());
  ::BitBlt(paint.Dc(), 0, 0, width, height, memory.Get(), 0, 0, SRCCOPY);
}

LRESULT TFrm_MSup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The codes are posted to this window, and every message loop of the
  // program dispatches them here, the modal loops of message boxes and of
  // the menu included; so this is the one place that sees them all.
  if (message == hookMessage_ && hookMessage_ != 0) {
    OnHookMessage(wParam, lParam);
    return 0;
  }
  if (message == TaskbarCreatedMessage() && message != 0) {
    trayRetry_.Reset();
    RestoreTrayIcon();
    return 0;
  }
  switch (message) {
    case kTrayIconMessage:
      if (trayClicks_.OnMouseMessage(LOWORD(lParam))) abfTrayIcon1Click();
      return 0;
    case WM_TIMER:
      if (wParam == kTimerEndId) Timer_EndTimer();
      if (wParam == kTrayRetryTimerId) RestoreTrayIcon();
      if (wParam == kRecentTextsSaveTimerId) {
        ::KillTimer(Handle(), kRecentTextsSaveTimerId);
        lifecycle_.SaveRecentTexts();
      }
      if (wParam == kPointerTrackTimerId) TrackPointer();
      if (std::optional<PanelTimer> timer = PanelHost::TimerOf(wParam)) logic_.OnTimer(*timer);
      return 0;
    case WM_NCHITTEST:
      return static_cast<LRESULT>(logic_.HitTest(PointOf(lParam), LogicalButtonDown(MouseKey::Left)));
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_DPICHANGED:
      // The panel takes its size and picture at the DPI of the tapped
      // monitor before it is placed there; the system's suggested
      // rectangle, scaled from the size it had, would scale it twice.
      return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION) HandleGrab();
      return 0;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
      return 0;  // the handle has no menu, and must not activate the panel
    case WM_LBUTTONDOWN:
      PanelMouseDown(MouseKey::Left, PointOf(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      PanelMouseDown(MouseKey::Right, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      PanelMouseUp(MouseKey::Left, PointOf(lParam));
      return 0;
    case WM_RBUTTONUP:
      PanelMouseUp(MouseKey::Right, PointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      TrackPointer();
      return 0;
    case WM_CAPTURECHANGED:
      PanelCaptureChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_SHOWWINDOW:
      if (wParam) FormShow();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // FormPaint covers everything
    case WM_PAINT:
      FormPaint();
      return 0;
    case WM_CLOSE:
      FormClose();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) FormEndSession();
      return 0;
    case WM_DESTROY:
      FormDestroy();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

void TFrm_MSup::FormClose() {
  // A load in progress finishes first; the lifecycle closes the window then.
  if (lifecycle_.MayCloseNow()) ::DestroyWindow(Handle());
}

void TFrm_MSup::FormDestroy() {
  abfTrayIcon1.Remove();
  lifecycle_.ShutDown(/*quiet=*/false);
  ::PostQuitMessage(StartFailed() ? 1 : 0);
}

void TFrm_MSup::FormEndSession() {
  // The process ends soon after this returns, and no WM_DESTROY comes: save
  // now, without message boxes that nobody will answer.
  lifecycle_.ShutDown(/*quiet=*/true);
  FormClose();
}

void TFrm_MSup::Timer_EndTimer() {
  ::KillTimer(Handle(), kTimerEndId);
  CloseMainWindow();
}

void TFrm_MSup::PanelMouseDown(MouseKey key, Point inPanel) {
  const std::optional<PanelButton> button =
      pointer_.PressButton(logic_.state().ActiveShape, inPanel, key, logic_.state().ActiveDpi);
  if (!button) return;
  // Held, the button gets its release wherever it happens.
  StartTracking();
  RedrawButtons();
  buttons_.ButtonDown(*button);
}

void TFrm_MSup::PanelMouseUp(MouseKey key, Point inPanel) {
  const PointerRelease release = pointer_.Release(inPanel, key);
  if (release.kind == PointerRelease::Kind::Nothing) return;
  // The gesture is over for PanelPointer already, so the capture's end
  // that this reports is no loss.
  ::KillTimer(Handle(), kPointerTrackTimerId);
  ::ReleaseCapture();
  if (release.kind == PointerRelease::Kind::MoveEnded) logic_.MoveEnded();
  if (release.kind != PointerRelease::Kind::Button) return;
  RedrawButtons();
  buttons_.ButtonUp(release.button.button, release.button.local, release.button.inside);
}

void TFrm_MSup::HandleGrab() {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  // The hit test of this press may have read the left button's state before
  // it went down; now it is down for certain, so the panel counts as moved.
  logic_.HitTest({cursor.x, cursor.y}, /*leftButtonDown=*/true);
  const Rect panel = host_.PanelRect();
  if (pointer_.GrabHandle({cursor.x, cursor.y}, {panel.left, panel.top})) StartTracking();
}

void TFrm_MSup::EndLeftGesture() {
  // The hook reports the release of the left button wherever it happens,
  // before the button-up message, which may not come here at all.
  if (pointer_.GestureKey() == MouseKey::Left) PanelMouseUp(MouseKey::Left, CursorInPanel());
}

Point TFrm_MSup::CursorInPanel() const {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  RECT panel{};
  ::GetWindowRect(Handle(), &panel);
  return {cursor.x - panel.left, cursor.y - panel.top};
}

void TFrm_MSup::StartTracking() {
  // The capture brings every mouse message of the gesture here where the
  // system lets a window that is never active hold it. Where it does not
  // (Wine routes by the foreground thread's capture only), the pointer is
  // read at short intervals instead.
  ::SetCapture(Handle());
  ::SetTimer(Handle(), kPointerTrackTimerId, kPointerTrackInterval, nullptr);
}

void TFrm_MSup::TrackPointer() {
  const std::optional<MouseKey> key = pointer_.GestureKey();
  if (!key) {
    ::KillTimer(Handle(), kPointerTrackTimerId);
    return;
  }
  if (pointer_.KeyCameUp(LogicalButtonDown(*key), ::GetTickCount())) {
    PanelMouseUp(*key, CursorInPanel());
    return;
  }
  POINT cursor{};
  ::GetCursorPos(&cursor);
  if (std::optional<Point> topLeft = pointer_.PanelTopLeftFor({cursor.x, cursor.y})) host_.MovePanel(*topLeft);
}

void TFrm_MSup::PanelCaptureChanged(HWND newCapture) {
  // Released (the panel was hidden under a held button, which the system
  // answers by releasing its capture), the gesture goes on: the release is
  // seen without the capture too. Taken by another window, it is cut off.
  if (newCapture == nullptr || newCapture == Handle()) return;
  const bool moving = pointer_.Busy() && !pointer_.HeldButton();
  if (pointer_.CaptureEnded()) {
    RedrawButtons();
    buttons_.CaptureLost();
  }
  if (moving) logic_.MoveEnded();  // put down where it is
}

void TFrm_MSup::RedrawButtons() {
  // At once: a release handler runs long, and the button must look released meanwhile.
  ::InvalidateRect(Handle(), nullptr, FALSE);
  ::UpdateWindow(Handle());
}

void TFrm_MSup::OnHookMessage(WPARAM code, LPARAM kindParam) {
  // The kind, and for a digitizer's tap its own point.
  const hook::HookEvent event = hook::HookEventFromParam(kindParam);
  const hook::PointerKind kind = event.kind;
  HookFilterState state;
  state.running = Running();
  state.hookOn = lifecycle_.Settings().Hook_ON;
  state.menuWindowReady = menuWindow_ != nullptr;
  switch (FilterHookCode(state, code)) {
    case HookAction::Press:
      logic_.OnHookPress(kind, event.at);
      break;
    case HookAction::Release:
      // While a button is held, the display logic keeps the code back until
      // that button's release handler has started.
      logic_.OnHookRelease(kind, event.at);
      EndLeftGesture();
      break;
    case HookAction::Reload:
      lifecycle_.ReloadSettings();
      break;
    case HookAction::Ignore:
      break;
  }
}

void TFrm_MSup::abfTrayIcon1Click() {
  // While the menu is open, or the data files are being read, a click on
  // the icon changes nothing.
  if (!menuWindow_ || !Running() || lifecycle_.IsLoading() || menuWindow_->IsOpen()) return;
  logic_.HidePanel();
  host_.SetActionWindow(host_.ForegroundWindow());
  const Point cursor = host_.CursorPos();
  MenuRequest request;
  request.MenuLeft = cursor.x;
  request.MenuTop = cursor.y;
  request.ActionWindow = host_.ActionWindow();
  request.FromTray = true;
  host_.StartTimer(PanelTimer::Guard);
  if (!menuWindow_->ShowModal(request)) return;
  CarryOut(DecideTrayFollowUp(menuWindow_->Results(), lifecycle_.Settings().WaitTimeFlg));
}

void TFrm_MSup::CarryOut(const TrayFollowUp& followUp) {
  switch (followUp.kind) {
    case TrayFollowUpKind::CloseProgram:
      CloseMainWindow();
      break;
    case TrayFollowUpKind::ReloadSettings:
      lifecycle_.ReloadSettings();
      break;
    case TrayFollowUpKind::ToggleEnabled:
      lifecycle_.ToggleEnabled();
      break;
    case TrayFollowUpKind::ShowMessage:
      ShowMessage(followUp.message);
      break;
    case TrayFollowUpKind::Nothing:
      break;
  }
}

bool TFrm_MSup::ClaimSingleInstance() {
  ::SetLastError(ERROR_SUCCESS);
  mutex_.Reset(::CreateMutexW(nullptr, FALSE, kMutexName));
  // Only an existing mutex refuses the start; one that could not be made at
  // all guards nothing but stops nothing either.
  return ::GetLastError() != ERROR_ALREADY_EXISTS;
}

SharedBlockResult TFrm_MSup::OpenSharedBlock() {
  if (block_.Create() != HookSharedBlock::CreateResult::Ok) return SharedBlockResult::Failed;
  UINT message = ::RegisterWindowMessageW(hook::kMessageName);
  if (message == 0) {
    block_.Close();
    return SharedBlockResult::Failed;
  }
  hookMessage_ = message;
  block_.SetMessage(message);
  return SharedBlockResult::Opened;
}

void TFrm_MSup::CloseSharedBlock() { block_.Close(); }

bool TFrm_MSup::StartHook() { return StartHook_Mouse(Handle()) != FALSE; }

void TFrm_MSup::EndHook() { EndHook_Mouse(); }

void TFrm_MSup::ShowMessage(const std::string& utf8Text) { platform::win32::ShowMessage(kApplicationTitle, utf8Text); }

void TFrm_MSup::ProcessPendingMessages() { platform::win32::ProcessPendingMessages(); }

void TFrm_MSup::StartEndTimer() { ::SetTimer(Handle(), kTimerEndId, kTimerEndInterval, nullptr); }

void TFrm_MSup::CloseMainWindow() { ::PostMessageW(Handle(), WM_CLOSE, 0, 0); }

void TFrm_MSup::ScheduleRecentTextsSave() {
  // Set again while pending, it keeps a single write pending.
  ::SetTimer(Handle(), kRecentTextsSaveTimerId, kRecentTextsSaveDelayMs, nullptr);
}

}  // namespace qpad::resident
