#pragma once
// When the floating panel appears and disappears. Turns the hook's press
// and release codes and the ticks of the four panel timers into the panel's
// display, in click-ON display (the panel comes a set time after a tap) and
// wait-ON display (it comes when the pen is lifted after being held still),
// with the after-drawing timings that follow a stroke drawn with the pen.
//
// Everything runs on the user-interface thread. ShowPanel, HidePanel and
// SelectShape process pending messages, so every entry point below can run
// inside another one; the state lives in members only and each step reads it
// afresh, so a nested press, release or tick leaves it consistent.

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/dpi.h"
#include "protocol/hook_protocol.h"
#include "resident/panel/display_host.h"
#include "resident/panel/panel_shapes.h"
#include "resident/panel/release_order.h"
#include "shared/settings_record.h"

namespace qpad::resident::panel {

// The panel window's state. Everything is 0 at creation.
struct PanelState {
  Point PanelPoint;                        // pointer at the last accepted release; the panel is placed against it
  Point TargetPoint;                       // where the buttons act: the last press while hidden, or the moved corner
  WindowHandle TargetWindow = 0;           // the window under that press; scrolling goes to it
  int ActiveShape = 0;                     // 0 until start-up selects shape 1
  int32_t ActiveDpi = platform::kBaseDpi;  // the DPI of the monitor of TargetPoint; the panel is drawn at it
  int32_t DisplayTicks = 0;
  int32_t HoldTicks = 0;
  int32_t DrawTicks = 0;
  bool Shown = false;          // the display logic has shown the panel
  bool IgnoreRelease = false;  // set around synthesized input and while the menu is open
  bool AfterDrawing = false;
  bool SkipNextRelease = false;  // click-ON: the next accepted release schedules no display
  bool RHeld = false;
  bool RDragging = false;
  bool ScrollArmed = false;
  bool Scrolled = false;
  bool ScrollUnanswered = false;  // the target left a scroll message unanswered in this press
  bool MovePending = false;       // the panel is being moved; TargetPoint is still to be re-taken
  bool Moved = false;             // the panel has been moved since it was shown
  Point RPressPoint;              // the R button's press point, then the drop point of a drag
};

// The button gestures that the display tick runs first (the R drag check and
// the M button's scrolling). Returns true when the tick ends there.
class DisplayTickHook {
 public:
  virtual ~DisplayTickHook() = default;
  virtual bool OnDisplayTick(Point cursor) = 0;
};

// Answers of the panel's non-client hit test, as WM_NCHITTEST values.
enum class HitTestAnswer : int32_t { Client = 1, Caption = 2 };

class DisplayLogic {
 public:
  // `settings` is read at every event, so a reload takes effect at once.
  DisplayLogic(DisplayHost& host, const SettingsRecord& settings);

  // At window creation: the display timer runs from the start, so its first
  // tick hides the window that the framework shows off-screen.
  void Start();

  // Hook code 1 and code 2 with the kind of pointer that made them. A
  // release while a panel button holds the capture waits for that button's
  // release handler (ReleaseOrder).
  //
  // `at` is the tap's own point when a digitizer reported it: the press's
  // TargetPoint and shape, and the release's PanelPoint, are taken there
  // and not from the cursor, which need not follow the pen in a program
  // that handles pointer input itself. Without it the cursor tells.
  void OnHookPress(hook::PointerKind kind, std::optional<Point> at = std::nullopt);
  void OnHookRelease(hook::PointerKind kind, std::optional<Point> at = std::nullopt);

  // With PenTouchOnly on, a mouse press or release never brings the panel:
  // it counts only while it works the panel (the panel is visible, or one of
  // its buttons is held) or when it finishes what the panel started (the
  // release that ends a right drag, and in click-ON display the release
  // that a synthesized right click leaves to be skipped). Pen and touch,
  // and every kind with PenTouchOnly off, always count.
  bool Counts(hook::PointerKind kind, bool release);

  void TimerTimer();
  void TimerWTimer();
  void TimerDTimer();
  void TimerTTimer();
  void OnTimer(PanelTimer timer);

  // Make shape n active at `dpi`; nothing when it is active already at that DPI.
  void SelectShape(int n, int32_t dpi = platform::kBaseDpi);
  // Place the panel against PanelPoint for ActiveShape and show it topmost.
  void ShowPanel();
  // Hide the panel and reset the display state.
  void HidePanel();

  // WM_NCHITTEST at the cursor position `cursor`; `leftButtonDown` is the
  // asynchronous state of the left button. On the handle it answers Caption
  // (the system then moves the window) and marks the panel as moved; the next
  // time the pointer is over a button, the touching corner becomes TargetPoint.
  HitTestAnswer HitTest(Point cursor, bool leftButtonDown);

  // The move by the handle has ended (the button came up, or the capture
  // was lost): as when the pointer reaches a button, the touching corner
  // becomes TargetPoint and the moved panel's limits run. A finger never
  // hovers a button, so without this the panel would stay until used.
  void MoveEnded();

  // Process pending messages; held releases that are due run first.
  void ProcessPendingMessages();

  // A right drag ended: clears the drag and guards the releases that follow.
  void EndRightDrag();

  // For the panel buttons, which take the capture and run release handlers.
  void PanelButtonCaptured() { releaseOrder_.ButtonCaptured(); }
  void PanelButtonReleased() { releaseOrder_.ButtonReleased(); }
  void DeliverDueReleases();

  void SetTickHook(DisplayTickHook* hook) { tickHook_ = hook; }

  // The buttons and the menu window read and write the state directly.
  PanelState& state() { return state_; }
  const PanelState& state() const { return state_; }

 private:
  struct Limits {
    int32_t show;
    int32_t hide;
  };
  void Release(std::optional<Point> at);
  void WaitOnRelease();
  void ClickOnRelease();
  // Fills the limits of this tick; false when the margin test hid the panel.
  bool ChooseLimits(Point cursor, Limits& limits);
  // While a move is pending: the touching corner becomes TargetPoint.
  void TakeMovedCorner();

  DisplayHost& host_;
  const SettingsRecord& settings_;
  PanelState state_;
  ReleaseOrder releaseOrder_;
  std::deque<std::optional<Point>> heldReleases_;  // the points of the releases ReleaseOrder holds, in order
  DisplayTickHook* tickHook_ = nullptr;
};

}  // namespace qpad::resident::panel
