#include "resident/panel/display_logic.h"

#include <cstdlib>

namespace qpad::resident::panel {
namespace {

// A release this close to the press on either axis counts as holding still.
constexpr int32_t kHoldStillDistance = 15;
// A release farther than this from the press on either axis is a stroke.
constexpr int32_t kStrokeDistance = 40;
// Both, and the hiding margin iUnVis (kept in the settings file as 96-DPI
// pixels), are distances on a 96-DPI screen: they are taken at the DPI of
// the monitor of the press, as the panel is.

bool OutsideWidenedRect(Point p, Rect panel, int32_t margin) {
  return p.x <= panel.left - margin || p.x >= panel.right + margin || p.y <= panel.top - margin ||
         p.y >= panel.bottom + margin;
}

}  // namespace

DisplayLogic::DisplayLogic(DisplayHost& host, const SettingsRecord& settings) : host_(host), settings_(settings) {}

void DisplayLogic::Start() { host_.StartTimer(PanelTimer::Display); }

bool DisplayLogic::Counts(hook::PointerKind kind, bool release) {
  if (!settings_.PenTouchOnly || kind != hook::PointerKind::Mouse) return true;
  if (host_.PanelVisible() || releaseOrder_.Captured()) return true;
  if (!release) return false;
  return state_.RDragging || (state_.SkipNextRelease && !settings_.WaitTimeFlg);
}

void DisplayLogic::OnHookPress(hook::PointerKind kind, std::optional<Point> at) {
  if (!Counts(kind, /*release=*/false)) return;
  const Point p = at ? *at : host_.CursorPos();
  // The hold is counted from here before anything lets messages run: a
  // release already queued (a quick tap) runs inside SelectShape's pump and
  // must not read the count of the hold before.
  if (settings_.WaitTimeFlg) {
    host_.StartTimer(PanelTimer::Hold);
    state_.HoldTicks = 0;
  }
  if (!host_.PanelVisible()) {
    state_.TargetPoint = p;
    state_.TargetWindow = host_.WindowFromPoint(p);
    const platform::MonitorInfo monitor = host_.MonitorAt(p);
    SelectShape(ShapeForPress(p, monitor), monitor.dpi);
  }
  if (state_.AfterDrawing) state_.DisplayTicks = 0;
}

void DisplayLogic::OnHookRelease(hook::PointerKind kind, std::optional<Point> at) {
  if (!Counts(kind, /*release=*/true)) return;
  if (releaseOrder_.Hold()) {
    heldReleases_.push_back(at);
  } else {
    Release(at);
  }
}

void DisplayLogic::DeliverDueReleases() {
  for (int due = releaseOrder_.TakeDue(); due > 0; --due) {
    std::optional<Point> at;
    if (!heldReleases_.empty()) {
      at = heldReleases_.front();
      heldReleases_.pop_front();
    }
    Release(at);
  }
}

void DisplayLogic::Release(std::optional<Point> at) {
  if (state_.IgnoreRelease) return;
  state_.PanelPoint = at ? *at : host_.CursorPos();
  host_.SetActionWindow(host_.ForegroundWindow());
  if (state_.RDragging) {
    EndRightDrag();
    return;
  }
  if (host_.PanelVisible()) return;
  if (settings_.WaitTimeFlg) {
    WaitOnRelease();
  } else {
    ClickOnRelease();
  }
}

void DisplayLogic::EndRightDrag() {
  state_.RHeld = false;
  state_.RDragging = false;
  state_.IgnoreRelease = true;
  host_.StartTimer(PanelTimer::Guard);
  state_.SkipNextRelease = true;
}

void DisplayLogic::WaitOnRelease() {
  const bool heldLongEnough = state_.HoldTicks * 2 > settings_.WaitTime;
  const int32_t near = platform::ScaleForDpi(kHoldStillDistance, state_.ActiveDpi);
  const bool stayedNear = std::abs(state_.PanelPoint.x - state_.TargetPoint.x) < near ||
                          std::abs(state_.PanelPoint.y - state_.TargetPoint.y) < near;
  if (heldLongEnough && stayedNear) {
    state_.Shown = true;
    ShowPanel();
    state_.DisplayTicks = 0;
    host_.StartTimer(PanelTimer::Display);
  }
  host_.StopTimer(PanelTimer::Hold);
}

void DisplayLogic::ClickOnRelease() {
  if (state_.SkipNextRelease) {
    // The release that follows a synthesized right click (choosing from the
    // context menu it opened) must not bring the panel back.
    state_.SkipNextRelease = false;
    state_.IgnoreRelease = true;
    host_.StartTimer(PanelTimer::Guard);
    return;
  }
  const int32_t stroke = platform::ScaleForDpi(kStrokeDistance, state_.ActiveDpi);
  if (std::abs(state_.PanelPoint.x - state_.TargetPoint.x) > stroke ||
      std::abs(state_.PanelPoint.y - state_.TargetPoint.y) > stroke) {
    state_.AfterDrawing = true;
    state_.DrawTicks = 0;
    state_.DisplayTicks = 0;
    host_.StartTimer(PanelTimer::Draw);
  }
  // A tap does not reset DisplayTicks: a series of taps is timed from its first.
  host_.StartTimer(PanelTimer::Display);
}

bool DisplayLogic::ChooseLimits(Point cursor, Limits& limits) {
  if (state_.Moved) {
    // Being dragged by its handle: keep the panel until the pointer is back on it.
    if (state_.MovePending) state_.DisplayTicks = 0;
    limits = {settings_.SbDrawTime, settings_.SbDrawUnTime};
    return true;
  }
  if (host_.PanelVisible() &&
      OutsideWidenedRect(cursor, host_.PanelRect(), platform::ScaleForDpi(settings_.iUnVis, state_.ActiveDpi))) {
    HidePanel();
    return false;
  }
  if (state_.AfterDrawing) {
    limits = {settings_.SbDrawTime, settings_.SbDrawUnTime};
  } else {
    limits = {settings_.WaitTimeFlg ? settings_.SbTime : settings_.SbTime_ck, settings_.SbUnTime};
  }
  return true;
}

void DisplayLogic::TimerTimer() {
  const Point p = host_.CursorPos();
  if (tickHook_ && tickHook_->OnDisplayTick(p)) return;
  Limits limits{};
  if (!ChooseLimits(p, limits)) return;

  ++state_.DisplayTicks;
  // The show limit is tested first, so a visible panel stays until the
  // larger of the two limits.
  if (state_.DisplayTicks * 2 < limits.show) return;
  if (!host_.PanelVisible() && !state_.Shown) {
    state_.Shown = true;
    ShowPanel();
    state_.DisplayTicks = 0;
  } else if (state_.DisplayTicks * 2 >= limits.hide) {
    HidePanel();
  }
}

void DisplayLogic::TimerWTimer() { ++state_.HoldTicks; }

void DisplayLogic::TimerDTimer() {
  ++state_.DrawTicks;
  if (state_.AfterDrawing && state_.DrawTicks * 5 >= settings_.SbDrawBakTime) {
    state_.AfterDrawing = false;
    state_.DrawTicks = 0;
    host_.StopTimer(PanelTimer::Draw);
  }
}

void DisplayLogic::TimerTTimer() {
  state_.IgnoreRelease = false;
  host_.StopTimer(PanelTimer::Guard);
}

void DisplayLogic::OnTimer(PanelTimer timer) {
  switch (timer) {
    case PanelTimer::Display:
      TimerTimer();
      break;
    case PanelTimer::Hold:
      TimerWTimer();
      break;
    case PanelTimer::Draw:
      TimerDTimer();
      break;
    case PanelTimer::Guard:
      TimerTTimer();
      break;
  }
}

void DisplayLogic::SelectShape(int n, int32_t dpi) {
  if (n == state_.ActiveShape && dpi == state_.ActiveDpi) return;
  state_.ActiveShape = n;
  state_.ActiveDpi = dpi;
  host_.ApplyShape(n, dpi);
  ProcessPendingMessages();
}

void DisplayLogic::ShowPanel() {
  if (FindShape(state_.ActiveShape)) {
    host_.MovePanel(PanelTopLeft(state_.ActiveShape, state_.PanelPoint, state_.ActiveDpi));
  }
  host_.ShowPanelWindow();
  ProcessPendingMessages();
}

void DisplayLogic::HidePanel() {
  // The display state is reset before messages run: a tap whose codes are
  // handled in the pump below schedules its own display, which must stay.
  state_.DisplayTicks = 0;
  host_.StopTimer(PanelTimer::Display);
  state_.Shown = false;
  state_.Moved = false;
  host_.HidePanelWindow();
  ProcessPendingMessages();
}

HitTestAnswer DisplayLogic::HitTest(Point cursor, bool leftButtonDown) {
  const Rect panel = host_.PanelRect();
  const Point inPanel{cursor.x - panel.left, cursor.y - panel.top};
  if (ButtonAt(state_.ActiveShape, inPanel, state_.ActiveDpi)) {
    TakeMovedCorner();
    return HitTestAnswer::Client;
  }
  if (leftButtonDown) {
    state_.MovePending = true;
    state_.Moved = true;
  }
  return HitTestAnswer::Caption;
}

void DisplayLogic::MoveEnded() { TakeMovedCorner(); }

void DisplayLogic::TakeMovedCorner() {
  if (!state_.MovePending) return;
  state_.MovePending = false;
  state_.TargetPoint = TouchingCorner(state_.ActiveShape, host_.PanelRect());
}

void DisplayLogic::ProcessPendingMessages() {
  DeliverDueReleases();
  host_.PumpMessages();
}

}  // namespace qpad::resident::panel
