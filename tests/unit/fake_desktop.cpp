/*
 * Implements a fake desktop that the panel tests drive on a fake clock. Each user action queues
 * closures on one of two queues: `posted_` holds the hook's codes and `input_` holds the panel
 * buttons' own events. `Drain` always takes `posted_` before `input_`, and fires one due timer
 * only when both are empty. The clock moves only through `RunFor` and through the Wait steps of
 * played input. The `ButtonHost` callbacks record what the logic did, and run the test's callbacks
 * before draining, so a test can act inside a pump or a modal loop.
 */
#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace qpad::testing {

using resident::panel::ButtonSize;
using resident::panel::FindShape;
using resident::panel::HitTestAnswer;
using resident::panel::ShapeLayout;
using resident::panel::TimerInterval;

FakeDesktop::FakeDesktop() = default;

// `RunFor` also handles a tick due exactly at its end, so waiting one display interval after
// `Start` lets a display timer started at time 0 tick once.
void FakeDesktop::Boot() {
  logic.Start();
  logic.SelectShape(1);
  RunFor(TimerInterval(PanelTimer::Display));
}

// Only codes 1 and 2 queue anything. The lambda captures the kind and the point by value, so the
// message carries them until it is drained.
void FakeDesktop::PostHookCode(int code, hook::PointerKind kind, std::optional<Point> at) {
  if (code == 1) posted_.push_back([this, kind, at] { logic.OnHookPress(kind, at); });
  if (code == 2) posted_.push_back([this, kind, at] { logic.OnHookRelease(kind, at); });
}

// Uses the user's `pointer` kind and passes the point itself, leaving `cursor` untouched.
void FakeDesktop::DigitizerPress(Point at) {
  PostHookCode(1, pointer, at);
  Drain();
}

void FakeDesktop::DigitizerRelease(Point at) {
  PostHookCode(2, pointer, at);
  Drain();
}

// No point is passed with the code, so the cursor is moved before the code is queued.
void FakeDesktop::Press(Point p) {
  cursor = p;
  PostHookCode(1);
  Drain();
}

void FakeDesktop::Release(Point p) {
  cursor = p;
  PostHookCode(2);
  Drain();
}

// Both messages are queued before draining, and `Drain` takes `posted_` first, so the hook's press
// is handled before `ButtonDown` whatever the push order.
void FakeDesktop::PressButton(PanelButton button) {
  cursor = ButtonCenter(button);
  PostHookCode(1);
  input_.push_back([this, button] { buttons.ButtonDown(button); });
  Drain();
}

// `local` is relative to the button's corner, and `inside` needs 0 <= x, y < size. With a size of
// 32, a release at corner + (32, 5) gives local (32, 5), which is outside because x is not below
// 32.
void FakeDesktop::ReleaseButton(PanelButton button, Point at) {
  cursor = at;
  const Point corner = ButtonTopLeft(button);
  const Point local{at.x - corner.x, at.y - corner.y};
  const int32_t size = ButtonSize(appliedDpi);
  const bool inside = local.x >= 0 && local.y >= 0 && local.x < size && local.y < size;
  PostHookCode(2);
  input_.push_back([this, button, local, inside] { buttons.ButtonUp(button, local, inside); });
  Drain();
}

// Both codes are queued before one `Drain`, so the release is still waiting in `posted_` while the
// press is handled. A pump inside the press handler reaches it through `PumpMessages`.
void FakeDesktop::QuickTap(Point p) {
  cursor = p;
  PostHookCode(1);
  PostHookCode(2);
  Drain();
}

// The handle is the middle of button M across and of button W down, offset by the panel's corner.
// The release is only posted after `heldMs` has passed with the button down.
void FakeDesktop::DragPanelBy(Point delta, int64_t heldMs) {
  const ShapeLayout& shape = *FindShape(appliedShape);
  const Rect m = ButtonBounds(shape, PanelButton::M, appliedDpi);
  const Rect w = ButtonBounds(shape, PanelButton::W, appliedDpi);
  const Point handle{panel.left + (m.left + m.right) / 2, panel.top + (w.top + w.bottom) / 2};
  cursor = handle;
  PostHookCode(1);
  Drain();
  EXPECT_EQ(logic.HitTest(handle, true), HitTestAnswer::Caption);
  MovePanel({panel.left + delta.x, panel.top + delta.y});
  cursor = {handle.x + delta.x, handle.y + delta.y};
  RunFor(heldMs);
  PostHookCode(2);
  Drain();
  logic.MoveEnded();  // the panel window's handling of the button's release
}

// `end` is fixed on entry. Each pass jumps the clock to the earliest due tick and drains. For
// example: now 0, ms 100, a 30 ms timer due at 40. It ticks at 40, 70 and 100, stops when the next
// due time (130) is past 100, and then leaves now at 100.
void FakeDesktop::RunFor(int64_t ms) {
  const int64_t end = now + ms;
  for (;;) {
    Drain();
    int64_t due = 0;
    if (!NextDue(due) || due > end) break;
    now = due;
  }
  now = end;
}

// The message is moved out and popped before it runs, so a handler that queues more messages, or
// drains again, no longer finds it. The loop handles messages queued by a tick before the next
// tick.
void FakeDesktop::Drain() {
  for (;;) {
    std::deque<std::function<void()>>* queue = !posted_.empty() ? &posted_ : !input_.empty() ? &input_ : nullptr;
    if (queue) {
      auto message = std::move(queue->front());
      queue->pop_front();
      message();
    } else if (!FireDueTimer()) {
      return;
    }
  }
}

// Picks the earliest due time among running slots, keeping the first on a tie. When none runs, it
// returns false and leaves `due` as it was.
bool FakeDesktop::NextDue(int64_t& due) const {
  bool any = false;
  for (const TimerSlot& slot : timers_) {
    if (slot.running && (!any || slot.due < due)) due = slot.due, any = true;
  }
  return any;
}

bool FakeDesktop::FireDueTimer() {
  int64_t due = 0;
  if (!NextDue(due) || due > now) return false;
  for (size_t i = 0; i < timers_.size(); ++i) {
    TimerSlot& slot = timers_[i];
    if (!slot.running || slot.due != due) continue;
    // One tick however many periods have passed, the next a period on.
    const int32_t period = TimerInterval(static_cast<PanelTimer>(i));
    while (slot.due <= now) slot.due += period;
    // The due time is advanced before the tick runs. A `StopTimer` inside the tick only clears
    // `running`, and a `StartTimer` inside it keeps the advanced time.
    logic.OnTimer(static_cast<PanelTimer>(i));
    return true;
  }
  return false;
}

// Starting a running timer keeps its due time. A stopped timer becomes due one full interval from
// now.
void FakeDesktop::StartTimer(PanelTimer timer) {
  TimerSlot& slot = timers_[Index(timer)];
  if (slot.running) return;
  slot.running = true;
  slot.due = now + TimerInterval(timer);
}

Point FakeDesktop::ButtonTopLeft(PanelButton button) const {
  const Rect r = ButtonBounds(*FindShape(appliedShape), button, appliedDpi);
  return {panel.left + r.left, panel.top + r.top};
}

// The half size is integer division, so an odd button size puts the centre half a pixel up and to
// the left.
Point FakeDesktop::ButtonCenter(PanelButton button) const {
  const Point corner = ButtonTopLeft(button);
  return {corner.x + ButtonSize(appliedDpi) / 2, corner.y + ButtonSize(appliedDpi) / 2};
}

// Keeps the panel's top-left corner and resizes it for the new DPI.
void FakeDesktop::ApplyShape(int shape, int32_t dpi) {
  appliedShape = shape;
  appliedDpi = dpi;
  panel.right = panel.left + PanelWidth(dpi);
  panel.bottom = panel.top + PanelHeight(dpi);
}

void FakeDesktop::MovePanel(Point topLeft) {
  panel = {topLeft.x, topLeft.y, topLeft.x + PanelWidth(appliedDpi), topLeft.y + PanelHeight(appliedDpi)};
}

void FakeDesktop::ShowPanelWindow() {
  visible = true;
  shownAt.push_back(now);
}

void FakeDesktop::HidePanelWindow() {
  visible = false;
  hiddenAt.push_back(now);
}

// The pump is recorded as a Pump step, and `onPump` runs before the queues are drained.
void FakeDesktop::PumpMessages() {
  steps.push_back(platform::Pump());
  if (onPump) onPump();
  Drain();
}

// `whileMenuOpen` runs while the menu counts as open, before the drain that stands for the menu's
// modal loop.
void FakeDesktop::ShowMenuModal(const PanelMenuRequest& request) {
  menus.push_back(request);
  if (whileMenuOpen) whileMenuOpen();
  Drain();
}

void FakeDesktop::ShowRefusal(std::string_view utf8Text) {
  refusals.emplace_back(utf8Text);
  if (whileRefusalShown) whileRefusalShown();
  Drain();
}

// Waits only advance `now` and drain nothing, so no message or tick runs until the next `Drain`.
// Left button steps queue hook codes of kind Mouse whatever `pointer` is.
void FakeDesktop::Play(const platform::InputSequence& sequence, WindowHandle) {
  for (const platform::InputStep& step : sequence) {
    steps.push_back(step);
    switch (step.kind) {
      case platform::StepKind::Wait:
        now += step.a;
        break;
      case platform::StepKind::SetCursor:
        cursor = {step.a, step.b};
        break;
      case platform::StepKind::Mouse:
        mouse.push_back({step.a, cursor});
        // The hook reports synthesized left clicks like the user's own.
        if (step.a == platform::kMouseLeftDown) PostHookCode(1, hook::PointerKind::Mouse);
        if (step.a == platform::kMouseLeftUp) PostHookCode(2, hook::PointerKind::Mouse);
        break;
      case platform::StepKind::Pump:
        // Played input is expected never to contain a pump; a pump belongs to `PumpMessages`.
        ADD_FAILURE() << "a message pump bypassed the display logic";
        break;
      default:
        break;
    }
  }
}

}  // namespace qpad::testing
