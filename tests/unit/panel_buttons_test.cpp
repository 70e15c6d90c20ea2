// The panel buttons: the decisions as tables, then each button's handlers on
// the fake desktop, where the hook's release code is queued before the
// button's own button-up, as on Windows.

#include <gtest/gtest.h>

#include "fake_desktop.h"
#include "resident/menu/input_integrity.h"

namespace qpad::resident::panel {
namespace {

using menu::kElevatedTargetMessage;
using platform::InputSequence;
using platform::kMouseLeftDown;
using platform::kMouseLeftUp;
using platform::kMouseRightDown;
using platform::kMouseRightUp;
using testing::FakeDesktop;
using testing::PlayedMouse;

// Every button test taps here, so the replayed clicks, the drag's press and TargetPoint are all
// expected at this point unless the panel is moved first.
constexpr Point kTarget{300, 300};  // shape 4: the panel spans (214, 199) to (300, 300)

// Turns each recorded scroll message back into a command by trying ScrollCommand values 1 through
// 6 and keeping each one whose message matches. The result is in send order, so one tick in the
// zone above gives PageUp then LineUp.
std::vector<ScrollCommand> CommandsOf(const FakeDesktop& d) {
  std::vector<ScrollCommand> commands;
  for (const auto& sent : d.scrolls) {
    for (int k = 1; k <= 6; ++k) {
      if (ScrollMessageFor(ScrollCommand(k)) == sent.message) commands.push_back(ScrollCommand(k));
    }
  }
  return commands;
}

// The expected step list for a button that acts and then hides is its gesture's steps plus the
// single pump that HidePanel adds. The sequence is taken by value, so the caller's copy stays
// unchanged.
InputSequence ThenHidden(InputSequence played) {
  played.push_back(platform::Pump());  // HidePanel's pump
  return played;
}

// A booted desktop on which a tap at kTarget has brought the panel.
struct PanelUp {
  // Boot, then tap at kTarget and run 1000 ms so the tap's wait elapses and the panel is shown.
  // The steps are cleared so each test compares only what the button itself played. EXPECT is used
  // because gtest's fatal ASSERT macros cannot be used in a constructor.
  PanelUp() {
    d.Boot();
    d.Tap(kTarget);
    d.RunFor(1000);
    EXPECT_TRUE(d.visible);
    d.steps.clear();
  }
  // Offsets are from the button's top-left corner. At 100 % a button is 32 pixels, so {16, 16} is
  // its center and {16, -60} lies 60 above it.
  Point Beside(PanelButton button, Point offset) const {
    const Point corner = d.ButtonTopLeft(button);
    return {corner.x + offset.x, corner.y + offset.y};
  }
  FakeDesktop d;
  // Declared after d so that d is constructed first, since members are initialized in declaration
  // order.
  PanelState& s = d.logic.state();
};

// A drag needs more than 32 pixels on at least one axis: 32 right or 32 left and down stays on the
// button, while 33 right or 33 up counts as dragged off.
TEST(PanelButtonDecisions, RButtonIsDraggedOffBeyond32PixelsOnAnAxis) {
  const struct {
    Point cursor;
    bool dragged;
  } cases[] = {{{132, 100}, false}, {{133, 100}, true}, {{100, 67}, true}, {{68, 132}, false}, {{100, 100}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(DraggedOffButton({100, 100}, c.cursor), c.dragged) << c.cursor.x << "," << c.cursor.y;
  }
}

// Twenty or more pixels to the side always scrolls sideways, even when the point is also far
// above, as (70, 40) shows. Closer in, the distance above or below decides: 1 to 50 gives a line,
// and beyond 50 a page is added before the line. From 1 to 19 pixels to the side and level with
// the button, nothing is sent.
TEST(PanelButtonDecisions, ScrollZonesAroundTheMButton) {
  using C = ScrollCommand;
  const Point m{100, 100};  // the button spans 100..132 both ways
  const struct {
    const char* where;
    Point p;
    std::vector<ScrollCommand> commands;
  } cases[] = {
      {"60 above", {116, 40}, {C::PageUp, C::LineUp}},
      {"51 above", {116, 49}, {C::PageUp, C::LineUp}},
      {"50 above", {116, 50}, {C::LineUp}},
      {"just above", {116, 99}, {C::LineUp}},
      {"on the button", {116, 116}, {}},
      {"just below", {116, 133}, {C::LineDown}},
      {"60 below", {116, 192}, {C::PageDown, C::LineDown}},
      {"10 left, level", {90, 116}, {}},
      {"19 left, above", {81, 40}, {C::PageUp, C::LineUp}},
      {"20 left, level", {80, 116}, {C::LineLeft}},
      {"25 left, level", {75, 116}, {C::LineLeft}},
      {"25 right, level", {157, 116}, {C::LineRight}},
      {"10 right, level", {142, 116}, {}},
      {"diagonal up left", {70, 40}, {C::LineLeft}},
      {"diagonal down right", {160, 190}, {C::LineRight}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScrollCommandsAt(c.p, m), c.commands) << c.where;
}

// Up and down share one message value and left and right share another. The second value tells
// line from page and picks the direction.
TEST(PanelButtonDecisions, ScrollMessagesForEachDirection) {
  const struct {
    ScrollCommand command;
    ScrollMessage message;
  } cases[] = {
      {ScrollCommand::LineUp, {0x115, 0}},    {ScrollCommand::PageUp, {0x115, 2}},
      {ScrollCommand::LineDown, {0x115, 1}},  {ScrollCommand::PageDown, {0x115, 3}},
      {ScrollCommand::LineRight, {0x114, 1}}, {ScrollCommand::LineLeft, {0x114, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScrollMessageFor(c.command), c.message) << int(c.command);
}

// Only the whole name matches, in any letter case. A name with an extra or a missing character
// does not match, and neither does an empty name.
TEST(PanelButtonDecisions, ListViewClassInAnyLetterCase) {
  const struct {
    const char* name;
    bool listView;
  } cases[] = {{"SysListView32", true},
               {"syslistview32", true},
               {"SYSLISTVIEW32", true},
               {"SysListView321", false},
               {"SysListView3", false},
               {"Edit", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsListViewClass(c.name), c.listView) << c.name;
}

// The drag is decided by a timer tick that sees the pointer beyond 32 pixels, not by where the
// release lands. With no tick even an 80-pixel move stays a click at the target.
TEST(PanelButtons, RClicksAtTheTargetOrDragsFromItToTheDropPoint) {
  const struct {
    const char* what;
    Point moveBy;
    bool tickBeforeRelease;
    bool drag;
  } cases[] = {
      {"released on the button", {0, 0}, true, false},
      {"32 away at a tick", {32, -32}, true, false},
      {"33 away at a tick", {33, 0}, true, true},
      {"33 up at a tick", {0, -33}, true, true},
      {"far away but no tick saw it", {80, 80}, false, false},
  };
  // Each case builds a fresh PanelUp, so no state from one case carries into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelUp p;
    p.d.PressButton(PanelButton::R);
    const Point center = p.d.ButtonCenter(PanelButton::R);
    const Point drop{center.x + c.moveBy.x, center.y + c.moveBy.y};
    p.d.MoveTo(drop);
    // Lets the panel's timer tick with the pointer at the drop point, which is when the drag is
    // noticed.
    if (c.tickBeforeRelease) p.d.RunFor(200);
    EXPECT_TRUE(p.d.visible) << "holding R keeps the panel";
    p.d.ReleaseButton(PanelButton::R, drop);

    if (c.drag) {
      EXPECT_EQ(p.d.steps, ThenHidden(RightDragTo(kTarget, drop)));
      EXPECT_EQ(p.d.mouse, (std::vector<PlayedMouse>{{kMouseRightDown, kTarget}, {kMouseRightUp, drop}}));
      EXPECT_EQ(p.d.cursor, drop);
      // A drag records its drop as the new right-press point.
      EXPECT_EQ(p.s.RPressPoint, drop);
    } else {
      EXPECT_EQ(p.d.steps, ThenHidden(RightClickAt(kTarget)));
      EXPECT_EQ(p.d.mouse, (std::vector<PlayedMouse>{{kMouseRightDown, kTarget}, {kMouseRightUp, kTarget}}));
      EXPECT_EQ(p.d.cursor, kTarget);
    }
    EXPECT_EQ(p.s.TargetPoint, kTarget);
    EXPECT_FALSE(p.d.visible);
    EXPECT_FALSE(p.s.RHeld);
    EXPECT_FALSE(p.s.RDragging);
    EXPECT_TRUE(p.s.SkipNextRelease);
    EXPECT_TRUE(p.d.Running(PanelTimer::Guard));
    // A drag's release guard starts with its release code, at the sequence's
    // first pump, so it has run out by the end; a click's starts at the end.
    EXPECT_EQ(p.s.IgnoreRelease, !c.drag);
  }
}

// Each 200 ms run yields exactly one tick's commands, so after two runs twice as many scrolls have
// been sent. A zone that sends nothing leaves the press a plain click, and its release opens the
// menu.
TEST(PanelButtons, MScrollsTheTargetAtEveryTickAndItsReleaseThenLeavesThePanel) {
  using C = ScrollCommand;
  const struct {
    const char* where;
    Point offset;  // from the M button's top-left corner
    std::vector<ScrollCommand> perTick;
  } cases[] = {
      {"60 above", {16, -60}, {C::PageUp, C::LineUp}},
      {"60 below", {16, 92}, {C::PageDown, C::LineDown}},
      {"25 left, level", {-25, 16}, {C::LineLeft}},
      {"25 right, level", {57, 16}, {C::LineRight}},
      {"10 left, level", {-10, 16}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    PanelUp p;
    p.d.PressButton(PanelButton::M);
    EXPECT_TRUE(p.s.ScrollArmed);
    const Point at = p.Beside(PanelButton::M, c.offset);
    p.d.MoveTo(at);
    p.d.RunFor(200);
    EXPECT_EQ(CommandsOf(p.d), c.perTick);
    p.d.RunFor(200);
    EXPECT_EQ(p.d.scrolls.size(), 2 * c.perTick.size());
    // Scrolls go to the window the fake reports under the pointer.
    for (const auto& sent : p.d.scrolls) EXPECT_EQ(sent.window, FakeDesktop::kWindowUnderPointer);

    p.d.ReleaseButton(PanelButton::M, at);
    // A release after any scroll ends the gesture without a menu and leaves the panel shown. Both
    // scroll flags are cleared in either case.
    const bool scrolled = !c.perTick.empty();
    EXPECT_EQ(p.d.menus.size(), scrolled ? 0u : 1u) << "a release after scrolling opens no menu";
    if (scrolled) {
      EXPECT_TRUE(p.d.visible) << "and leaves the panel";
    }
    EXPECT_FALSE(p.s.ScrollArmed);
    EXPECT_FALSE(p.s.Scrolled);
  }
}

// With the target not answering, a second message is never sent during the press, even though 1000
// ms hold several ticks. The next press starts asking again: its one tick 60 above sends two, so
// the count reaches 1 + 2 = 3.
TEST(PanelButtons, MAsksATargetThatLeftAScrollUnansweredNoMoreWhileHeld) {
  PanelUp p;
  p.d.scrollsAnswered = false;
  p.d.PressButton(PanelButton::M);
  const Point above = p.Beside(PanelButton::M, {16, -60});
  p.d.MoveTo(above);
  p.d.RunFor(1000);
  EXPECT_EQ(p.d.scrolls.size(), 1u) << "asked again after it did not answer";
  p.d.ReleaseButton(PanelButton::M, above);
  EXPECT_TRUE(p.d.menus.empty()) << "still a scroll gesture: no menu";
  EXPECT_TRUE(p.d.visible);

  // The next press asks again.
  p.d.scrollsAnswered = true;
  p.d.PressButton(PanelButton::M);
  p.d.MoveTo(above);
  p.d.RunFor(200);
  EXPECT_EQ(p.d.scrolls.size(), 3u);
}

// A list view is never armed for scrolling, so holding M in a scroll zone sends nothing and the
// release still opens the menu.
TEST(PanelButtons, MNeverScrollsAListViewAndItsReleaseOpensTheMenu) {
  for (const char* name : {"SysListView32", "SYSLISTVIEW32"}) {
    SCOPED_TRACE(name);
    PanelUp p;
    p.d.classNames[FakeDesktop::kWindowUnderPointer] = name;
    p.d.PressButton(PanelButton::M);
    EXPECT_FALSE(p.s.ScrollArmed);
    const Point above = p.Beside(PanelButton::M, {16, -60});
    p.d.MoveTo(above);
    p.d.RunFor(400);
    EXPECT_TRUE(p.d.scrolls.empty());
    p.d.ReleaseButton(PanelButton::M, above);
    EXPECT_EQ(p.d.menus.size(), 1u);
  }
}

// The menu opens at the panel's top-left plus the release's local point. While it is open the
// panel is hidden and releases are ignored, so a new press can take TargetPoint but its release
// cannot take PanelPoint. When the menu returns, the ignoring ends and a Guard timer started
// meanwhile is stopped, so no later panel is scheduled.
TEST(PanelButtons, MReleasedOnTheButtonOpensTheMenuThereWithReleasesIgnored) {
  PanelUp p;
  const Point panel = p.d.PanelTopLeft();
  p.d.PressButton(PanelButton::M);
  bool ranMenu = false;
  p.d.whileMenuOpen = [&] {
    ranMenu = true;
    EXPECT_FALSE(p.d.visible);
    EXPECT_TRUE(p.s.IgnoreRelease);
    p.d.Press({40, 40});  // hidden: takes a new target
    p.d.Release({40, 40});
    p.d.StartTimer(PanelTimer::Guard);  // as an action of the menu may
  };
  p.d.ReleaseButton(PanelButton::M, p.Beside(PanelButton::M, {10, 12}));

  ASSERT_TRUE(ranMenu);
  EXPECT_EQ(p.d.menus, (std::vector<PanelMenuRequest>{{panel.x + 10, panel.y + 12, false}}));
  EXPECT_EQ(p.s.TargetPoint, (Point{40, 40}));
  EXPECT_EQ(p.s.PanelPoint, kTarget) << "releases while the menu is open are ignored";
  EXPECT_FALSE(p.s.IgnoreRelease);
  EXPECT_FALSE(p.d.Running(PanelTimer::Guard));
  EXPECT_FALSE(p.d.visible);
  p.d.RunFor(3000);
  EXPECT_EQ(p.d.shownAt.size(), 1u) << "nothing was scheduled meanwhile";
}

// The four events are played in one sequence with no pump between them. The releases of its own
// clicks do not bring the panel back: after 3000 ms it has still been shown only once.
TEST(PanelButtons, WDoubleClicksAtTheTargetWithNoPauseBetweenTheEvents) {
  PanelUp p;
  p.d.PressButton(PanelButton::W);
  p.d.ReleaseButton(PanelButton::W);
  EXPECT_EQ(p.d.steps, ThenHidden(DoubleClickAt(kTarget)));
  EXPECT_EQ(
      p.d.mouse,
      (std::vector<PlayedMouse>{
          {kMouseLeftDown, kTarget}, {kMouseLeftUp, kTarget}, {kMouseLeftDown, kTarget}, {kMouseLeftUp, kTarget}}));
  EXPECT_FALSE(p.d.visible);
  EXPECT_TRUE(p.d.Running(PanelTimer::Guard));
  EXPECT_EQ(p.s.TargetPoint, kTarget) << "its own clicks came while the panel was up";
  p.d.RunFor(3000);
  EXPECT_EQ(p.d.shownAt.size(), 1u) << "its own releases schedule nothing";
}

// A release off W plays no input and keeps the panel. It is still delivered as an ordinary release
// and moves PanelPoint.
TEST(PanelButtons, WReleasedOffTheButtonDoesNothing) {
  PanelUp p;
  p.d.PressButton(PanelButton::W);
  p.d.ReleaseButton(PanelButton::W, {260, 200});
  EXPECT_TRUE(p.d.mouse.empty());
  EXPECT_TRUE(p.d.visible);
  EXPECT_EQ(p.s.PanelPoint, (Point{260, 200})) << "the held release still arrives";
}

// The hook's code 2 is queued before the button's button-up. Each button's
// handler must start first: the R drag must not turn into a click, and the
// releases that the handlers guard must not take PanelPoint.
TEST(PanelButtons, AReleaseOverAButtonIsHandledAfterTheButtonsHandlerStarts) {
  // An offset of {16 + 40, 16} is 40 pixels right of R's center, beyond the 32-pixel drag limit.
  // For M, {16, -60} lies in the zone above, where a page and a line are scrolled.
  const struct {
    const char* what;
    PanelButton button;
    Point heldAt;  // where the pointer is (from the button's top-left) at a tick before the release
    bool releaseTakesPanelPoint;
    size_t menus;
  } cases[] = {
      {"R plain click", PanelButton::R, {16, 16}, false, 0},
      {"R drag", PanelButton::R, {16 + 40, 16}, true, 0},  // the drag's end takes it, then guards
      {"M menu", PanelButton::M, {16, 16}, false, 1},
      {"M after a scroll", PanelButton::M, {16, -60}, true, 0},
      {"W double click", PanelButton::W, {16, 16}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelUp p;
    p.d.PressButton(c.button);
    const Point at = p.Beside(c.button, c.heldAt);
    p.d.MoveTo(at);
    p.d.RunFor(200);
    p.d.ReleaseButton(c.button, at);

    // Only the drag's end and an M release after a scroll are unguarded, so only they move
    // PanelPoint. All other releases leave it at the tap.
    EXPECT_EQ(p.s.PanelPoint, c.releaseTakesPanelPoint ? at : kTarget);
    EXPECT_EQ(p.d.menus.size(), c.menus);
    EXPECT_FALSE(p.s.RHeld);
    EXPECT_FALSE(p.s.RDragging);
    if (c.button == PanelButton::R) {
      ASSERT_EQ(p.d.mouse.size(), 2u);
      EXPECT_EQ(p.d.mouse[1].at, c.releaseTakesPanelPoint ? at : kTarget) << "drag ends at the drop point";
    }
  }
}

// The gesture is refused only when both integrity levels are known and the target's is higher than
// the panel's own. Equal or lower levels, or an unknown one on either side, let the input through.
TEST(PanelButtons, AWindowRunAsAdministratorGetsNoInputAndTheUserIsTold) {
  // The window at the target belongs to a process of a higher integrity
  // level: the system would drop the clicks and scroll messages unseen.
  enum class Gesture { RClick, RDrag, WClick, MScroll };
  const struct {
    const char* what;
    Gesture gesture;
    std::optional<int32_t> own, target;
    bool refused;
  } cases[] = {
      {"R, target high", Gesture::RClick, 0x2000, 0x3000, true},
      {"R drag, target high", Gesture::RDrag, 0x2000, 0x3000, true},
      {"W, target system", Gesture::WClick, 0x2000, 0x4000, true},
      {"M scroll, target high", Gesture::MScroll, 0x2000, 0x3000, true},
      {"R, both high", Gesture::RClick, 0x3000, 0x3000, false},
      {"W, target lower", Gesture::WClick, 0x3000, 0x2000, false},
      {"M scroll, target unknown", Gesture::MScroll, 0x2000, std::nullopt, false},
      {"R, own unknown", Gesture::RClick, std::nullopt, 0x3000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelUp p;
    p.d.ownLevel = c.own;
    p.d.levels[FakeDesktop::kWindowUnderPointer] = c.target;
    bool releasesIgnored = false;
    // Records, while the refusal box is up, whether the panel was hidden and releases were
    // ignored.
    p.d.whileRefusalShown = [&] { releasesIgnored = p.s.IgnoreRelease && !p.d.visible; };
    const Point away = p.Beside(PanelButton::M, {16, -60});
    switch (c.gesture) {
      case Gesture::RClick:
        p.d.PressButton(PanelButton::R);
        p.d.ReleaseButton(PanelButton::R);
        break;
      case Gesture::RDrag:
        p.d.PressButton(PanelButton::R);
        p.d.MoveTo(away);
        p.d.RunFor(200);
        p.d.ReleaseButton(PanelButton::R, away);
        break;
      case Gesture::WClick:
        p.d.PressButton(PanelButton::W);
        p.d.ReleaseButton(PanelButton::W);
        break;
      case Gesture::MScroll:
        p.d.PressButton(PanelButton::M);
        p.d.MoveTo(away);
        p.d.RunFor(400);
        p.d.ReleaseButton(PanelButton::M, away);
        break;
    }
    if (c.refused) {
      EXPECT_TRUE(p.d.mouse.empty()) << "a click was sent";
      EXPECT_TRUE(p.d.scrolls.empty()) << "a scroll was sent";
      EXPECT_EQ(p.d.refusals, std::vector<std::string>{std::string(kElevatedTargetMessage)});
      EXPECT_TRUE(releasesIgnored) << "the panel hid and releases were ignored while the box was up";
      EXPECT_FALSE(p.d.visible);
      EXPECT_TRUE(p.d.menus.empty());
      EXPECT_FALSE(p.s.RHeld);
      EXPECT_FALSE(p.s.RDragging);
      EXPECT_TRUE(p.d.Running(PanelTimer::Guard));
      // The Guard timer clears IgnoreRelease within 500 ms of the refusal.
      p.d.RunFor(500);
      EXPECT_FALSE(p.s.IgnoreRelease) << "the guard ends the ignoring";
    } else {
      EXPECT_TRUE(p.d.refusals.empty());
      // Without a refusal, the gesture sent at least one click or scroll.
      EXPECT_FALSE(p.d.mouse.empty() && p.d.scrolls.empty()) << "nothing was sent";
    }
  }
}

// Each x maps to its own window handle, so the test can tell which window receives the scrolls.
// After the panel is dragged by (-100, -50), TargetPoint follows the panel's corner to (200, 250),
// but M still scrolls the window stored at the tap (0x1000 + 300) while R clicks at the new
// corner.
TEST(PanelButtons, AfterAMoveRActsAtTheNewCornerWhileMScrollsTheOriginalWindow) {
  PanelUp p;
  p.d.windowAt = [](Point q) { return WindowHandle(0x1000 + q.x); };
  p.s.TargetWindow = p.d.WindowFromPoint(kTarget);
  p.d.DragPanelBy({-100, -50});
  EXPECT_EQ(p.d.logic.HitTest(p.d.ButtonCenter(PanelButton::M), false), HitTestAnswer::Client);
  const Point corner{200, 250};  // the moved panel's bottom-right corner
  ASSERT_EQ(p.s.TargetPoint, corner);

  p.d.PressButton(PanelButton::M);
  const Point above = p.Beside(PanelButton::M, {16, -60});
  p.d.MoveTo(above);
  p.d.RunFor(200);
  ASSERT_FALSE(p.d.scrolls.empty());
  EXPECT_EQ(p.d.scrolls[0].window, WindowHandle(0x1000 + kTarget.x));
  p.d.ReleaseButton(PanelButton::M, above);

  p.d.PressButton(PanelButton::R);
  p.d.ReleaseButton(PanelButton::R);
  EXPECT_EQ(p.d.mouse, (std::vector<PlayedMouse>{{kMouseRightDown, corner}, {kMouseRightUp, corner}}));
}

// Losing capture ends the held gesture with nothing played. Later ticks no longer scroll, and the
// usual margin test sees the pointer 60 pixels off the panel and hides it.
TEST(PanelButtons, ALostCaptureEndsTheGestureSoLaterTicksWorkAgain) {
  for (PanelButton button : {PanelButton::R, PanelButton::M}) {
    SCOPED_TRACE(button == PanelButton::R ? "R" : "M");
    PanelUp p;
    p.d.PressButton(button);
    const Point away = p.Beside(button, {16, -60});
    p.d.MoveTo(away);
    p.d.RunFor(200);
    EXPECT_TRUE(p.d.visible) << "the gesture has the tick";
    const size_t scrolls = p.d.scrolls.size();

    p.d.buttons.CaptureLost();
    p.d.RunFor(200);
    EXPECT_EQ(p.d.scrolls.size(), scrolls) << "no more scrolling";
    EXPECT_FALSE(p.d.visible) << "the margin test runs again";
    EXPECT_TRUE(p.d.mouse.empty());
    EXPECT_TRUE(p.d.menus.empty());
  }
}

// With PenTouchOnly the panel comes from the pen, and its buttons then work
// with the mouse: R clicked, and R dragged off and released elsewhere (the
// release that ends the drag is a mouse release while the panel is hidden).
TEST(PanelButtons, WithPenTouchOnlyTheButtonsWorkWithTheMouse) {
  // The panel is brought by a pen tap, and then R is used with the mouse. Either way the
  // right-click ends with SkipNextRelease set.
  for (bool drag : {false, true}) {
    SCOPED_TRACE(drag ? "R dragged" : "R clicked");
    FakeDesktop d;
    d.settings.PenTouchOnly = true;
    d.Boot();
    d.pointer = hook::PointerKind::Pen;
    d.Tap(kTarget);
    d.RunFor(1000);
    ASSERT_TRUE(d.visible);
    PanelState& s = d.logic.state();

    d.pointer = hook::PointerKind::Mouse;
    d.PressButton(PanelButton::R);
    const Point center = d.ButtonCenter(PanelButton::R);
    const Point drop = drag ? Point{center.x + 80, center.y + 80} : center;
    d.MoveTo(drop);
    d.RunFor(200);
    d.ReleaseButton(PanelButton::R, drop);
    const Point release = drag ? drop : kTarget;
    EXPECT_EQ(d.mouse, (std::vector<PlayedMouse>{{kMouseRightDown, kTarget}, {kMouseRightUp, release}}));
    EXPECT_FALSE(s.RHeld);
    EXPECT_FALSE(s.RDragging);
    EXPECT_TRUE(s.SkipNextRelease);

    // The mouse release that chooses from the context menu is the one to
    // skip; after it, the pen brings the panel again.
    d.RunFor(1000);
    // This mouse tap is the release to skip. It clears the flag, and the following pen tap at
    // kTarget shows the panel once more.
    d.Tap({600, 500});
    EXPECT_FALSE(s.SkipNextRelease);
    d.RunFor(1000);
    d.pointer = hook::PointerKind::Pen;
    const size_t shown = d.shownAt.size();
    d.Tap(kTarget);
    d.RunFor(1000);
    EXPECT_EQ(d.shownAt.size(), shown + 1);
  }
}

}  // namespace
}  // namespace qpad::resident::panel
