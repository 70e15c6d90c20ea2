/*
 * Drives PanelPointer through whole gestures on shape 4. A press on a button or a grab of the
 * handle starts a gesture, and only a Release with the same mouse key, or a lost capture, ends it.
 * A button release reports the button and the release point in that button's own coordinates, with
 * an inside flag. A handle move maps each pointer position to a new panel top-left. KeyCameUp is
 * checked for how it decides that the gesture's key is up, including when the millisecond clock
 * wraps.
 */
#include <gtest/gtest.h>

#include "resident/panel/panel_pointer.h"

namespace qpad::resident::panel {
namespace {

// Shape 4: M at (0, 48), R at (38, 48), W at (38, 5); the handle lies in
// M's column and W's row, around (16, 21).
constexpr int kShape = 4;
// Local point (16, 16) inside M, well clear of the one-pixel border that hit-tests as the handle.
constexpr Point kOnM{16, 64};
// The handle sits in M's column and W's row, so no button is found here.
constexpr Point kOnHandle{16, 21};

TEST(PanelPointer, AButtonIsHeldUntilItsOwnKeyComesUpWhereverThatIs) {
  const struct {
    const char* what;
    Point releaseAt;  // panel coordinates
    Point local;
    bool inside;
  } cases[] = {
      {"on the button", kOnM, {16, 16}, true},      {"its first pixel", {0, 48}, {0, 0}, true},
      {"its last pixel", {31, 79}, {31, 31}, true}, {"just right of it", {32, 64}, {32, 16}, false},
      {"just above it", {16, 47}, {16, -1}, false}, {"far off the panel", {120, -30}, {120, -78}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelPointer pointer;
    ASSERT_EQ(pointer.PressButton(kShape, kOnM, MouseKey::Left), PanelButton::M);
    EXPECT_EQ(pointer.HeldButton(), PanelButton::M);

    // The release is judged against the button held since the press, not against whatever lies
    // under the release point.
    const PointerRelease release = pointer.Release(c.releaseAt, MouseKey::Left);
    ASSERT_EQ(release.kind, PointerRelease::Kind::Button);
    EXPECT_EQ(release.button.button, PanelButton::M);
    EXPECT_EQ(release.button.local, c.local);
    EXPECT_EQ(release.button.inside, c.inside);
    EXPECT_FALSE(pointer.Busy());
  }
}

// While a gesture runs, further presses, handle grabs and releases of another key are refused and
// leave it untouched.
TEST(PanelPointer, OneGestureAtATimeAndOnlyItsOwnKeyEndsIt) {
  PanelPointer pointer;
  EXPECT_EQ(pointer.PressButton(kShape, kOnHandle, MouseKey::Left), std::nullopt) << "the handle is no button";
  // (0, 48) is M's corner pixel, and the edge of a button hit-tests as the handle.
  EXPECT_EQ(pointer.PressButton(kShape, {0, 48}, MouseKey::Left), std::nullopt) << "a button's edge is the handle";
  // Shape 0 means no shape has been chosen yet, so nothing can be pressed.
  EXPECT_EQ(pointer.PressButton(0, kOnM, MouseKey::Left), std::nullopt) << "no shape yet";

  EXPECT_EQ(pointer.GestureKey(), std::nullopt);
  ASSERT_EQ(pointer.PressButton(kShape, {54, 64}, MouseKey::Right), PanelButton::R) << "a long touch presses too";
  EXPECT_EQ(pointer.GestureKey(), MouseKey::Right);
  EXPECT_EQ(pointer.PressButton(kShape, kOnM, MouseKey::Left), std::nullopt);
  EXPECT_FALSE(pointer.GrabHandle({500, 400}, {450, 350}));
  EXPECT_EQ(pointer.Release(kOnM, MouseKey::Left).kind, PointerRelease::Kind::Nothing);
  EXPECT_EQ(pointer.HeldButton(), PanelButton::R);

  const PointerRelease release = pointer.Release({54, 64}, MouseKey::Right);
  EXPECT_EQ(release.kind, PointerRelease::Kind::Button);
  EXPECT_EQ(release.button.button, PanelButton::R);
  // A second release of the same key finds no gesture and reports Nothing.
  EXPECT_EQ(pointer.Release({54, 64}, MouseKey::Right).kind, PointerRelease::Kind::Nothing) << "ended once";
  EXPECT_EQ(pointer.GestureKey(), std::nullopt);
}

TEST(PanelPointer, ALostCaptureCutsTheHeldButtonOffOnce) {
  PanelPointer pointer;
  ASSERT_EQ(pointer.PressButton(kShape, {54, 21}, MouseKey::Left), PanelButton::W);
  // CaptureEnded hands back the held button once so it can be cancelled, then clears the gesture
  // so the stray release that follows is ignored.
  EXPECT_EQ(pointer.CaptureEnded(), PanelButton::W);
  EXPECT_EQ(pointer.CaptureEnded(), std::nullopt);
  EXPECT_EQ(pointer.Release({54, 21}, MouseKey::Left).kind, PointerRelease::Kind::Nothing);
  EXPECT_EQ(pointer.PressButton(kShape, {54, 21}, MouseKey::Left), PanelButton::W) << "the next press works";
}

TEST(PanelPointer, TheKeyCountsAsUpAfterItWasSeenDownOrOnceUpLongerThanAReportLags) {
  PanelPointer pointer;
  EXPECT_FALSE(pointer.KeyCameUp(false, 0)) << "no gesture";
  ASSERT_TRUE(pointer.PressButton(kShape, kOnM, MouseKey::Left));
  // An up reading right after the press is taken for a lagging report, since the key has not yet
  // been seen down.
  EXPECT_FALSE(pointer.KeyCameUp(false, 1000)) << "a report that lags behind the press";
  EXPECT_FALSE(pointer.KeyCameUp(true, 1040));
  // Once the key was seen down at 1040, the next up reading at 1055 ends the gesture with no wait.
  EXPECT_TRUE(pointer.KeyCameUp(false, 1055));
  pointer.Release(kOnM, MouseKey::Left);

  ASSERT_TRUE(pointer.GrabHandle({500, 400}, {450, 350}));
  // The down reading seen in the earlier gesture is forgotten by the new grab.
  EXPECT_FALSE(pointer.KeyCameUp(false, 5000)) << "each gesture starts afresh";
  EXPECT_FALSE(pointer.KeyCameUp(true, 5015));
  EXPECT_TRUE(pointer.KeyCameUp(false, 5030));
}

// A press handled late, after its release had already gone to another
// window: the key is never seen down, and the gesture must still end, or
// it would hold every later release code back for good.
TEST(PanelPointer, AKeyNeverSeenDownCountsAsUpOnceItHasReadUpFor200Ms) {
  struct Case {
    uint32_t firstUp;
    uint32_t now;
    bool cameUp;
  };
  // A key never seen down counts as up only when now minus firstUp, in unsigned 32-bit arithmetic,
  // exceeds 200. For example, 1000 to 1201 is 201, while 1200 gives exactly 200 and the key stays
  // held.
  const Case cases[] = {
      {1000, 1150, false},
      {1000, 1200, false},
      {1000, 1201, true},
      {0xFFFFFF00u, 0x00000010u, true},  // across the wrap of the millisecond clock
      {0xFFFFFF00u, 0xFFFFFF50u, false},
  };
  for (const Case& c : cases) {
    PanelPointer pointer;
    ASSERT_TRUE(pointer.PressButton(kShape, kOnM, MouseKey::Right));
    // The first up reading only starts the 200 ms wait.
    EXPECT_FALSE(pointer.KeyCameUp(false, c.firstUp));
    EXPECT_EQ(pointer.KeyCameUp(false, c.now), c.cameUp) << c.firstUp << " -> " << c.now;
  }

  PanelPointer pointer;
  ASSERT_TRUE(pointer.PressButton(kShape, kOnM, MouseKey::Right));
  EXPECT_FALSE(pointer.KeyCameUp(false, 1000));
  pointer.Release(kOnM, MouseKey::Right);
  // A new press restarts the wait: 1300 is 300 ms after the old first-up reading, yet it is this
  // gesture's first reading.
  ASSERT_TRUE(pointer.PressButton(kShape, kOnM, MouseKey::Right));
  EXPECT_FALSE(pointer.KeyCameUp(false, 1300)) << "the time of an earlier gesture does not carry over";
}

TEST(PanelPointer, TheHandleMovesThePanelWithTheGrabbedPointUnderThePointer) {
  PanelPointer pointer;
  EXPECT_EQ(pointer.PanelTopLeftFor({10, 10}), std::nullopt);
  // The grab keeps the offset from the pointer (500, 400) to the top-left (450, 350), which is
  // (-50, -50). Each later position adds it: (520, 380) gives (470, 330), and (20, 30) gives (-30,
  // -20), with no clamping.
  ASSERT_TRUE(pointer.GrabHandle({500, 400}, {450, 350}));
  EXPECT_EQ(pointer.GestureKey(), MouseKey::Left);
  EXPECT_EQ(pointer.PanelTopLeftFor({520, 380}), (Point{470, 330}));
  EXPECT_EQ(pointer.PanelTopLeftFor({20, 30}), (Point{-30, -20}));
  EXPECT_EQ(pointer.PressButton(kShape, kOnM, MouseKey::Left), std::nullopt);
  EXPECT_EQ(pointer.Release(kOnM, MouseKey::Right).kind, PointerRelease::Kind::Nothing);

  // Only the left key's release ends the move, as MoveEnded; after it, positions no longer move
  // the panel.
  EXPECT_EQ(pointer.Release(kOnM, MouseKey::Left).kind, PointerRelease::Kind::MoveEnded);
  EXPECT_EQ(pointer.PanelTopLeftFor({520, 380}), std::nullopt);

  ASSERT_TRUE(pointer.GrabHandle({500, 400}, {450, 350}));
  // A move cut off by a lost capture has no button to cancel, so nothing is returned, yet the
  // pointer is no longer busy.
  EXPECT_EQ(pointer.CaptureEnded(), std::nullopt) << "a move that loses the capture just stops";
  EXPECT_FALSE(pointer.Busy());
}

}  // namespace
}  // namespace qpad::resident::panel
