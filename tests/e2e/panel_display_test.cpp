// The floating panel appears after a tap in the shape of the tap's zone,
// with its touching corner on the tapped place, topmost and without taking
// the focus; it hides by itself, when the pointer leaves it, and can be
// moved by its handle. In wait-ON display a long press shows it at once.
#include <chrono>

#include "tests/e2e/panel_e2e_test.h"

namespace qpad::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using PanelDisplay = PanelE2eTest;

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST_F(PanelDisplay, ShowsAfterTheDelayInTheShapeOfTheZoneTouchingTheTap) {
  StartOverTarget();
  // One tap in each zone; the pixel that the touching corner names is the
  // tap itself for the left and top corners and its neighbour inside the
  // window for the right and bottom ones.
  const struct {
    const char* name;
    POINT tap;
    POINT cornerPixel;     // window coordinates: the panel's pixel at its touching corner
    POINT outsideOutline;  // window coordinates: inside the rectangle, outside the outline
  } zones[] = {
      {"1-RgnUr", {40, 60}, {0, 0}, {85, 100}},
      {"2-RgnUl", {700, 60}, {85, 0}, {0, 100}},
      {"3-RgnDr", {40, 500}, {0, 100}, {85, 0}},
      {"4-RgnDl", {700, 500}, {85, 100}, {0, 0}},
  };
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone.name);
    const HWND foreground = ::GetForegroundWindow();
    ASSERT_EQ(foreground, Target().Window());

    const Clock::time_point tapped = Clock::now();
    ASSERT_TRUE(TapAndWaitForPanel(zone.tap));
    const auto delay = Since(tapped);
    EXPECT_GE(delay, kShowDelay - 250ms) << "shown too early";
    EXPECT_LE(delay, kShowDelay + kLateTicks) << "shown too late";
    Screenshot(std::string("shape-") + zone.name);

    const RECT window = WindowRect(Panel());
    const POINT corner{window.left + zone.cornerPixel.x, window.top + zone.cornerPixel.y};
    const POINT nearCorner{zone.cornerPixel.x == 0 ? zone.tap.x : zone.tap.x - 1,
                           zone.cornerPixel.y == 0 ? zone.tap.y : zone.tap.y - 1};
    EXPECT_EQ(corner.x, nearCorner.x);
    EXPECT_EQ(corner.y, nearCorner.y);
    EXPECT_EQ(window.right - window.left, 86);
    EXPECT_EQ(window.bottom - window.top, 101);

    const std::optional<RECT> box = WindowRegionBox(Panel());
    ASSERT_TRUE(box.has_value()) << "the panel has no outline";
    EXPECT_TRUE(::PtInRect(&*box, zone.cornerPixel)) << "the outline reaches into the touching corner";
    EXPECT_TRUE(WindowCovers(Panel(), corner));
    EXPECT_FALSE(WindowCovers(Panel(), {window.left + zone.outsideOutline.x, window.top + zone.outsideOutline.y}));
    for (PanelButton button : {PanelButton::R, PanelButton::M, PanelButton::W}) {
      EXPECT_EQ(::WindowFromPoint(ButtonCentre(button)), Panel()) << "a button is not on top there";
    }
    EXPECT_TRUE(HasExStyle(Panel(), WS_EX_TOPMOST));
    EXPECT_EQ(::GetForegroundWindow(), foreground) << "the panel took the focus";

    // Off the panel and its margin, it goes at the next tick. (Timed from
    // when the pointer is there: the bench's move may take a while to settle.)
    pointer.Move({zone.tap.x < 512 ? zone.tap.x + 200 : zone.tap.x - 200, 300});
    const Clock::time_point left = Clock::now();
    ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
    EXPECT_LT(Since(left), kDisplayTime) << "it hid only at the end of its display time";
  }
}

TEST_F(PanelDisplay, HidesByItselfAfterTheDisplayTimeWhileThePointerStaysOnIt) {
  StartOverTarget();
  const POINT tap{600, 400};
  ASSERT_TRUE(TapAndWaitForPanel(tap));
  const Clock::time_point shown = Clock::now();
  pointer.Move(ButtonCentre(PanelButton::W));
  ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
  EXPECT_GE(Since(shown), kDisplayTime - 400ms);
  EXPECT_LE(Since(shown), kDisplayTime + kLateTicks);
}

TEST_F(PanelDisplay, WaitOnShowsAtOnceOnTheReleaseOfALongPressOnly) {
  Folder().Write("Qpad.ini", WithIniValue(Folder().Read("Qpad.ini"), "SBTIMESET", "WaitTimeFlg", "1"));
  StartOverTarget();
  const POINT place{600, 400};

  pointer.Tap(place);
  EXPECT_TRUE(HoldsFor([&] { return !PanelVisible(); }, kShowDelay + kLateTicks)) << "a short press showed it";

  // WaitTime 10: held for more than 5 ticks of the hold timer, counted from
  // the moment Qpad took the press (on a busy machine the code can reach it
  // late), with one tick to spare; the exact bound is a unit test's.
  const size_t presses = spy.WParamsOf(RegisteredHookMessage()).size();
  pointer.Press(place);
  ASSERT_TRUE(WaitUntil([&] { return spy.WParamsOf(RegisteredHookMessage()).size() > presses; }));
  const size_t before = Ticks(PanelTimer::Hold);
  ASSERT_TRUE(WaitForTicks(PanelTimer::Hold, before, 7));
  EXPECT_FALSE(PanelVisible()) << "shown before the release";
  const Clock::time_point released = Clock::now();
  pointer.Release(place);
  ASSERT_TRUE(WaitUntil([&] { return PanelVisible(); }));
  EXPECT_LT(Since(released), kShowDelay - 200ms) << "not at once";
  const RECT window = WindowRect(Panel());
  EXPECT_EQ(window.right, place.x);
  EXPECT_EQ(window.bottom, place.y);
}

TEST_F(PanelDisplay, DraggedByItsHandleItMovesAndTheNextTapShowsItThereAgain) {
  StartOverTarget();
  ASSERT_TRUE(TapAndWaitForPanel({600, 400}));
  const HWND foreground = ::GetForegroundWindow();
  const RECT before = WindowRect(Panel());
  const POINT grab = HandleCentre();
  const POINT delta{-250, 150};

  pointer.Press(grab);
  ASSERT_TRUE(WaitForPanelCapture());
  for (int step = 1; step <= 5; ++step) {
    const POINT shift{delta.x * step / 5, delta.y * step / 5};
    pointer.Move({grab.x + shift.x, grab.y + shift.y});
    EXPECT_TRUE(WaitUntil([&] { return WindowRect(Panel()).left == before.left + shift.x; })) << "step " << step;
  }
  pointer.Release({grab.x + delta.x, grab.y + delta.y});
  const Clock::time_point released = Clock::now();
  const RECT after = WindowRect(Panel());
  EXPECT_EQ(after.left, before.left + delta.x);
  EXPECT_EQ(after.top, before.top + delta.y);
  EXPECT_TRUE(PanelVisible());
  EXPECT_EQ(::GetForegroundWindow(), foreground) << "moving the panel took the focus";
  Screenshot("moved");

  // Put down as by a finger, which never hovers a button: the pointer stays
  // on the handle where it lifted, and the panel hides by itself once the
  // after-a-move limits (SbDrawTime 30, SbDrawUnTime 10) are used up.
  ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); })) << "the moved panel stayed on top";
  EXPECT_GE(Since(released), kDisplayTime - 400ms);
  EXPECT_LE(Since(released), kDisplayTime + kLateTicks);

  const POINT next{300, 300};
  ASSERT_TRUE(TapAndWaitForPanel(next));
  const RECT again = WindowRect(Panel());
  EXPECT_EQ(again.right, next.x);
  EXPECT_EQ(again.bottom, next.y);
}

}  // namespace
}  // namespace qpad::e2e
