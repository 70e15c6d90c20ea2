#include "resident/panel/panel_buttons.h"

#include <cctype>
#include <cstdlib>

#include "resident/menu/input_integrity.h"

namespace qpad::resident::panel {
namespace {

using menu::InputDroppedByIntegrity;
using menu::kElevatedTargetMessage;
using platform::MouseEvent;
using platform::Pump;
using platform::SetCursor;
using platform::Wait;

constexpr int32_t kSidewaysZone = 20;  // vertical scrolling within this far beside M
constexpr int32_t kPageDistance = 50;  // beyond this far above or below M, pages too

InputSequence Join(InputSequence head, const InputSequence& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

}  // namespace

bool DraggedOffButton(Point pressPoint, Point cursor, int32_t dpi) {
  const int32_t size = ButtonSize(dpi);
  return std::abs(cursor.x - pressPoint.x) > size || std::abs(cursor.y - pressPoint.y) > size;
}

std::vector<ScrollCommand> ScrollCommandsAt(Point p, Point m, int32_t dpi) {
  std::vector<ScrollCommand> commands;
  const int32_t right = m.x + ButtonSize(dpi);
  const int32_t bottom = m.y + ButtonSize(dpi);
  const int32_t sideways = platform::ScaleForDpi(kSidewaysZone, dpi);
  const int32_t page = platform::ScaleForDpi(kPageDistance, dpi);
  if (m.x - sideways < p.x && p.x < right + sideways) {
    if (p.y < m.y - page) commands.push_back(ScrollCommand::PageUp);
    if (p.y < m.y) commands.push_back(ScrollCommand::LineUp);
    if (p.y > bottom + page) commands.push_back(ScrollCommand::PageDown);
    if (p.y > bottom) commands.push_back(ScrollCommand::LineDown);
  } else {
    if (p.x < m.x) commands.push_back(ScrollCommand::LineLeft);
    if (p.x > right) commands.push_back(ScrollCommand::LineRight);
  }
  return commands;
}

ScrollMessage ScrollMessageFor(ScrollCommand command) {
  switch (command) {
    case ScrollCommand::LineUp:
      return {kWmVScroll, kSbLineUp};
    case ScrollCommand::PageUp:
      return {kWmVScroll, kSbPageUp};
    case ScrollCommand::LineDown:
      return {kWmVScroll, kSbLineDown};
    case ScrollCommand::PageDown:
      return {kWmVScroll, kSbPageDown};
    case ScrollCommand::LineRight:
      return {kWmHScroll, kSbLineRight};
    case ScrollCommand::LineLeft:
      return {kWmHScroll, kSbLineLeft};
  }
  return {kWmVScroll, kSbLineUp};
}

bool IsListViewClass(std::string_view className) {
  constexpr std::string_view kListView = "SysListView32";
  if (className.size() != kListView.size()) return false;
  for (size_t i = 0; i < kListView.size(); ++i) {
    const auto a = static_cast<unsigned char>(className[i]);
    const auto b = static_cast<unsigned char>(kListView[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

InputSequence ReturnToTarget(Point target) { return {Pump(), Wait(500), Pump(), Wait(20), SetCursor(target)}; }

InputSequence RightClickAt(Point target) {
  return Join(ReturnToTarget(target), {MouseEvent(platform::kMouseRightDown), MouseEvent(platform::kMouseRightUp)});
}

InputSequence RightDragTo(Point target, Point drop) {
  return Join(ReturnToTarget(target), {Wait(50), MouseEvent(platform::kMouseRightDown), SetCursor(drop), Wait(50),
                                       Pump(), MouseEvent(platform::kMouseRightUp)});
}

InputSequence DoubleClickAt(Point target) {
  return Join(ReturnToTarget(target),
              {MouseEvent(platform::kMouseLeftDown), MouseEvent(platform::kMouseLeftUp),
               MouseEvent(platform::kMouseLeftDown), MouseEvent(platform::kMouseLeftUp), Pump()});
}

PanelButtons::PanelButtons(DisplayLogic& logic, ButtonHost& host, platform::InputPlayer& player)
    : logic_(logic), host_(host), player_(player) {
  logic_.SetTickHook(this);
}

PanelButtons::~PanelButtons() { logic_.SetTickHook(nullptr); }

void PanelButtons::ButtonDown(PanelButton button) {
  logic_.PanelButtonCaptured();
  if (button == PanelButton::R) RBtn_RMouseDown();
  if (button == PanelButton::M) RBtn_MMouseDown();
}

void PanelButtons::ButtonUp(PanelButton button, Point local, bool inside) {
  logic_.PanelButtonReleased();
  switch (button) {
    case PanelButton::R:
      RBtn_RMouseUp();
      break;
    case PanelButton::M:
      RBtn_MMouseUp(local);
      break;
    case PanelButton::W:
      if (inside) RBtn_WClick();
      break;
  }
  logic_.DeliverDueReleases();
}

void PanelButtons::CaptureLost() {
  // Without a button-up no gesture can finish; a held R or M left behind
  // would keep every later display tick busy with it.
  PanelState& s = logic_.state();
  s.RHeld = false;
  s.RDragging = false;
  s.ScrollArmed = false;
  s.Scrolled = false;
  logic_.PanelButtonReleased();
  logic_.DeliverDueReleases();
}

void PanelButtons::RBtn_RMouseDown() {
  PanelState& s = logic_.state();
  s.RPressPoint = host_.CursorPos();
  s.RHeld = true;
  host_.StartTimer(PanelTimer::Display);
}

void PanelButtons::RBtn_RMouseUp() {
  PanelState& s = logic_.state();
  if (InputDropped(host_.WindowFromPoint(s.TargetPoint))) {
    RefuseElevatedTarget();
    return;
  }
  if (!s.RDragging) {
    s.IgnoreRelease = true;
    Play(RightClickAt(s.TargetPoint));
    s.RHeld = false;
    s.RDragging = false;
    s.SkipNextRelease = true;
  } else {
    // The release code of this button-up ends the drag state when the first
    // pump of the sequence delivers it.
    s.RPressPoint = host_.CursorPos();
    Play(RightDragTo(s.TargetPoint, s.RPressPoint));
    if (s.RDragging) logic_.EndRightDrag();  // its release code never came
  }
  logic_.HidePanel();
  host_.StartTimer(PanelTimer::Guard);
}

void PanelButtons::RBtn_MMouseDown() {
  PanelState& s = logic_.state();
  s.ScrollArmed = TargetScrollable();
  s.ScrollUnanswered = false;
  scrollDropped_ = s.ScrollArmed && InputDropped(s.TargetWindow);
}

void PanelButtons::RBtn_MMouseUp(Point local) {
  PanelState& s = logic_.state();
  s.ScrollArmed = false;
  if (s.Scrolled) {
    s.Scrolled = false;
    if (scrollDropped_) {
      // Dragged to scroll a window out of reach: nothing was sent.
      scrollDropped_ = false;
      RefuseElevatedTarget();
    }
    return;
  }
  scrollDropped_ = false;
  s.IgnoreRelease = true;
  logic_.HidePanel();
  const Rect panel = host_.PanelRect();
  host_.ShowMenuModal({panel.left + local.x, panel.top + local.y, false});
  s.IgnoreRelease = false;
  host_.StopTimer(PanelTimer::Guard);
  logic_.HidePanel();
}

void PanelButtons::RBtn_WClick() {
  if (InputDropped(host_.WindowFromPoint(logic_.state().TargetPoint))) {
    RefuseElevatedTarget();
    return;
  }
  logic_.state().IgnoreRelease = true;
  Play(DoubleClickAt(logic_.state().TargetPoint));
  logic_.HidePanel();
  host_.StartTimer(PanelTimer::Guard);
}

bool PanelButtons::OnDisplayTick(Point cursor) {
  PanelState& s = logic_.state();
  if (s.RHeld) {
    if (!s.RDragging && DraggedOffButton(s.RPressPoint, cursor, s.ActiveDpi)) s.RDragging = true;
    return true;
  }
  if (s.ScrollArmed || s.Scrolled) {
    ScrollStep(cursor);
    return s.Scrolled;
  }
  return false;
}

bool PanelButtons::TargetScrollable() {
  const WindowHandle target = logic_.state().TargetWindow;
  return target != 0 && !IsListViewClass(host_.ClassNameOf(target));
}

bool PanelButtons::InputDropped(WindowHandle window) {
  return InputDroppedByIntegrity(host_.OwnIntegrityLevel(), host_.IntegrityLevelOf(window));
}

void PanelButtons::RefuseElevatedTarget() {
  PanelState& s = logic_.state();
  // The releases of this time (the user's on the box's button among them)
  // must not bring the panel back; a right drag that ends here is over.
  s.IgnoreRelease = true;
  s.RHeld = false;
  s.RDragging = false;
  logic_.HidePanel();
  host_.ShowRefusal(kElevatedTargetMessage);
  host_.StartTimer(PanelTimer::Guard);
}

void PanelButtons::ScrollStep(Point cursor) {
  const PanelState& s = logic_.state();
  const ShapeLayout* shape = FindShape(s.ActiveShape);
  if (!shape) return;
  const Rect panel = host_.PanelRect();
  const Rect m = ButtonBounds(*shape, PanelButton::M, s.ActiveDpi);
  for (ScrollCommand command : ScrollCommandsAt(cursor, {panel.left + m.left, panel.top + m.top}, s.ActiveDpi)) {
    ScrollTarget(command);
  }
}

void PanelButtons::ScrollTarget(ScrollCommand command) {
  PanelState& s = logic_.state();
  if (scrollDropped_) {
    s.Scrolled = true;  // the gesture is a scroll all the same: its release opens no menu
    return;
  }
  // A target that left one message unanswered is not asked again while M
  // stays held: each further wait would hold up the panel once more.
  if (!s.ScrollUnanswered && !host_.SendScroll(s.TargetWindow, ScrollMessageFor(command))) s.ScrollUnanswered = true;
  s.Scrolled = true;
}

void PanelButtons::Play(const InputSequence& steps) {
  InputSequence run;
  for (const platform::InputStep& step : steps) {
    if (step.kind != platform::StepKind::Pump) {
      run.push_back(step);
      continue;
    }
    if (!run.empty()) player_.Play(run, 0);
    run.clear();
    logic_.ProcessPendingMessages();
  }
  if (!run.empty()) player_.Play(run, 0);
}

}  // namespace qpad::resident::panel
