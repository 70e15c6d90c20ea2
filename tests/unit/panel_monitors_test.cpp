// The panel on desktops of several monitors and other scales: fake monitor
// layouts (two side by side, a secondary on the left with negative
// coordinates, one above, 100 % beside 150 % and 200 %), the shape and the
// panel rectangle chosen for a tap, the distances that scale with the DPI
// of the tapped monitor, and the position that synthesized button events
// carry over the whole virtual screen.

#include <gtest/gtest.h>

#include "fake_desktop.h"
#include "platform/input_steps.h"
#include "resident/panel/panel_pointer.h"

namespace qpad::resident::panel {
namespace {

using platform::DesktopLayout;
using platform::kMouseRightDown;
using platform::kMouseRightUp;
using platform::MonitorInfo;
using platform::Point;
using platform::Rect;
using testing::FakeDesktop;
using testing::PlayedMouse;

MonitorInfo Monitor(Rect bounds, int32_t dpi) { return {bounds, bounds, dpi}; }

// 100 % primary with a 150 % monitor on its right.
const MonitorInfo kPrimary = Monitor({0, 0, 1920, 1080}, 96);
const MonitorInfo kRight150 = Monitor({1920, 0, 4480, 1440}, 144);
const DesktopLayout kSideBySide{{0, 0, 4480, 1440}, {kPrimary, kRight150}};
// A 200 % secondary on the left, higher than the primary: negative x and y.
const MonitorInfo kLeft200 = Monitor({-3840, -500, 0, 1660}, 192);
const DesktopLayout kLeftSecondary{{-3840, -500, 1920, 1660}, {kPrimary, kLeft200}};
// A 100 % monitor above the primary.
const MonitorInfo kAbove = Monitor({0, -1080, 1920, 0}, 96);
const DesktopLayout kStacked{{0, -1080, 1920, 1080}, {kPrimary, kAbove}};

struct OnLayout {
  explicit OnLayout(const DesktopLayout& layout) {
    d.layout = layout;
    d.Boot();
  }
  // A click-ON tap at `p` and the panel it brings.
  void TapAndShow(Point p) {
    d.Tap(p);
    d.RunFor(1000);
  }
  FakeDesktop d;
  PanelState& s = d.logic.state();
};

TEST(PanelOnMonitors, ATapPutsTheScaledPanelOnTheTappedMonitorWithTheRightCorner) {
  const struct {
    const char* where;
    const DesktopLayout* layout;
    Point tap;
    int shape;
    int32_t dpi;
    Rect panel;
  } cases[] = {
      {"primary, mid-screen", &kSideBySide, {500, 400}, 4, 96, {414, 299, 500, 400}},
      {"150 %, by its left edge: not onto the primary",
       &kSideBySide,
       {1930, 600},
       3,
       144,
       {1930, 448, 1930 + 129, 600}},
      {"150 %, by its top-left corner", &kSideBySide, {1925, 5}, 1, 144, {1925, 5, 1925 + 129, 5 + 152}},
      {"150 %, mid-screen", &kSideBySide, {3000, 800}, 4, 144, {3000 - 129, 800 - 152, 3000, 800}},
      {"primary, by the 150 % monitor", &kSideBySide, {1915, 600}, 4, 96, {1915 - 86, 499, 1915, 600}},
      {"200 % on the left, by its left edge",
       &kLeftSecondary,
       {-3800, 300},
       3,
       192,
       {-3800, 300 - 202, -3800 + 172, 300}},
      {"200 % on the left, by its top edge",
       &kLeftSecondary,
       {-2000, -450},
       2,
       192,
       {-2000 - 172, -450, -2000, -450 + 202}},
      {"200 % on the left, beside the primary", &kLeftSecondary, {-10, 50}, 4, 192, {-10 - 172, 50 - 202, -10, 50}},
      {"primary beside the 200 % one", &kLeftSecondary, {10, 300}, 3, 96, {10, 199, 96, 300}},
      {"above, by its top edge", &kStacked, {800, -1070}, 2, 96, {714, -1070, 800, -969}},
      {"above, by the primary's top edge", &kStacked, {800, -10}, 4, 96, {714, -111, 800, -10}},
      {"primary, below the monitor above", &kStacked, {800, 10}, 2, 96, {714, 10, 800, 111}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    OnLayout o(*c.layout);
    o.TapAndShow(c.tap);
    ASSERT_TRUE(o.d.visible);
    EXPECT_EQ(o.s.ActiveShape, c.shape);
    EXPECT_EQ(o.s.ActiveDpi, c.dpi);
    EXPECT_EQ(o.d.appliedDpi, c.dpi) << "drawn at the tapped monitor's DPI";
    EXPECT_EQ(o.d.panel, c.panel);
    EXPECT_EQ(TouchingCorner(c.shape, o.d.panel), c.tap);
  }
}

TEST(PanelOnMonitors, ATapOnAnotherMonitorRedrawsTheSameShapeAtItsDpi) {
  OnLayout o(kSideBySide);
  o.TapAndShow({500, 400});
  ASSERT_EQ(o.d.appliedShape, 4);
  o.d.MoveTo({0, 0});
  o.d.RunFor(200);  // the pointer went away: hidden
  ASSERT_FALSE(o.d.visible);
  o.TapAndShow({3000, 800});
  EXPECT_EQ(o.d.appliedShape, 4);
  EXPECT_EQ(o.d.appliedDpi, 144);
  EXPECT_EQ(o.d.panel.Width(), 129);
  o.d.MoveTo({0, 0});
  o.d.RunFor(200);
  o.TapAndShow({600, 500});
  EXPECT_EQ(o.d.appliedDpi, 96);
  EXPECT_EQ(o.d.panel, (Rect{514, 399, 600, 500}));
}

TEST(PanelOnMonitors, HoldStrokeAndHidingDistancesScaleWithTheTappedMonitor) {
  const struct {
    const char* where;
    Point tap;
    int32_t stroke;  // the largest move that is still a tap
    int32_t near;    // wait-ON: the largest move on both axes that is still holding still
    int32_t margin;  // iUnVis 5 at this DPI
  } cases[] = {
      {"primary, 100 %", {500, 400}, 40, 14, 5},
      {"150 %", {3000, 800}, 60, 22, 8},  // 15 * 1.5 = 22.5 and 5 * 1.5 = 7.5 round up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    for (int32_t extra : {0, 1}) {
      OnLayout o(kSideBySide);
      o.d.Press(c.tap);
      o.d.Release({c.tap.x + c.stroke + extra, c.tap.y - c.stroke});
      EXPECT_EQ(o.s.AfterDrawing, extra == 1) << "moved " << c.stroke + extra;
    }
    for (int32_t extra : {0, 1}) {
      OnLayout o(kSideBySide);
      o.d.settings.WaitTimeFlg = true;
      o.d.Press(c.tap);
      o.d.RunFor(1200);
      o.d.Release({c.tap.x + c.near + extra, c.tap.y + c.near + extra});
      EXPECT_EQ(o.d.visible, extra == 0) << "moved " << c.near + extra << " both ways";
    }
    for (int32_t extra : {0, 1}) {
      OnLayout o(kSideBySide);
      o.TapAndShow(c.tap);
      ASSERT_TRUE(o.d.visible);
      const Rect panel = o.d.panel;
      o.d.MoveTo({panel.left - c.margin + 1 - extra, (panel.top + panel.bottom) / 2});
      o.d.RunFor(200);
      EXPECT_EQ(o.d.visible, extra == 0) << (c.margin - 1 + extra) << " left of the panel";
    }
  }
}

TEST(PanelOnMonitors, RAndWActAtTheTapOnAScaledMonitorWithNegativeCoordinates) {
  const Point tap{-2000, 700};  // mid-screen on the 200 % monitor on the left
  {
    OnLayout o(kLeftSecondary);
    o.TapAndShow(tap);
    o.d.PressButton(PanelButton::R);
    const Point center = o.d.ButtonCenter(PanelButton::R);
    // 64 is the button's size at 200 %: not yet dragged off.
    o.d.MoveTo({center.x + 64, center.y});
    o.d.RunFor(200);
    o.d.ReleaseButton(PanelButton::R, {center.x + 64, center.y});
    EXPECT_EQ(o.d.mouse, (std::vector<PlayedMouse>{{kMouseRightDown, tap}, {kMouseRightUp, tap}}));
  }
  {
    OnLayout o(kLeftSecondary);
    o.TapAndShow(tap);
    o.d.PressButton(PanelButton::R);
    const Point center = o.d.ButtonCenter(PanelButton::R);
    const Point drop{center.x + 65, center.y};
    o.d.MoveTo(drop);
    o.d.RunFor(200);
    o.d.ReleaseButton(PanelButton::R, drop);
    EXPECT_EQ(o.d.mouse, (std::vector<PlayedMouse>{{kMouseRightDown, tap}, {kMouseRightUp, drop}}));
  }
  {
    OnLayout o(kLeftSecondary);
    o.TapAndShow(tap);
    o.d.PressButton(PanelButton::W);
    o.d.ReleaseButton(PanelButton::W);
    ASSERT_EQ(o.d.mouse.size(), 4u);
    for (const PlayedMouse& event : o.d.mouse) EXPECT_EQ(event.at, tap);
  }
}

TEST(PanelOnMonitors, MScrollZonesScaleWithThePanel) {
  using C = ScrollCommand;
  // The M button at 150 % is 48 pixels; beside it 30, beyond it 75.
  const struct {
    const char* where;
    Point offset;  // from M's top-left corner
    std::vector<ScrollCommand> perTick;
  } cases[] = {
      {"75 above", {24, -75}, {C::LineUp}},
      {"76 above", {24, -76}, {C::PageUp, C::LineUp}},
      {"76 below", {24, 48 + 76}, {C::PageDown, C::LineDown}},
      {"29 left, above", {-29, -10}, {C::LineUp}},
      {"30 left, level", {-30, 24}, {C::LineLeft}},
      {"15 left, level", {-15, 24}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(ScrollCommandsAt({100 + c.offset.x, 100 + c.offset.y}, {100, 100}, 144), c.perTick);
    OnLayout o(kSideBySide);
    o.TapAndShow({3000, 800});
    o.d.PressButton(PanelButton::M);
    const Point m = o.d.ButtonTopLeft(PanelButton::M);
    o.d.MoveTo({m.x + c.offset.x, m.y + c.offset.y});
    o.d.RunFor(200);
    EXPECT_EQ(o.d.scrolls.size(), c.perTick.size());
  }
  EXPECT_FALSE(DraggedOffButton({0, 0}, {48, -48}, 144));
  EXPECT_TRUE(DraggedOffButton({0, 0}, {0, 49}, 144));
}

TEST(PanelOnMonitors, ThePointerFindsAndReleasesTheScaledButtons) {
  // Shape 4 at 200 %: M spans 0..64 across, 96..160 down.
  const struct {
    Point press, release;
    std::optional<PanelButton> pressed;
    bool inside;
  } cases[] = {
      {{32, 128}, {63, 159}, PanelButton::M, true},  // the last pixel of M
      {{32, 128}, {64, 128}, PanelButton::M, false},
      {{0, 128}, {0, 128}, std::nullopt, false},  // M's edge column is the handle
      {{32, 128}, {10, 90}, PanelButton::M, false},
  };
  for (const auto& c : cases) {
    PanelPointer pointer;
    EXPECT_EQ(pointer.PressButton(4, c.press, MouseKey::Left, 192), c.pressed);
    if (!c.pressed) continue;
    const PointerRelease release = pointer.Release(c.release, MouseKey::Left);
    EXPECT_EQ(release.button.inside, c.inside) << c.release.x << "," << c.release.y;
    EXPECT_EQ(release.button.local, (Point{c.release.x, c.release.y - 96}));
  }
}

// --- Synthesized input over the virtual screen -------------------------------

// Where the system puts an absolute event's position on one axis of the
// virtual screen: origin + position * size / 65536, truncated.
int32_t PixelOf(int32_t normalized, int32_t origin, int32_t size) {
  return origin + static_cast<int32_t>(int64_t{normalized} * size / 65536);
}

TEST(AbsoluteInput, PositionsRunOverTheWholeVirtualScreen) {
  const struct {
    const char* what;
    int32_t pixel, origin, size, normalized;
  } cases[] = {
      {"first pixel", 0, 0, 1024, 0},
      {"last pixel", 1023, 0, 1024, 65535},
      {"middle", 512, 0, 1024, 32800},  // 32799.5 rounded up
      {"left edge of a monitor on the left", -3840, -3840, 5760, 0},
      {"the primary's corner beside it", 0, -3840, 5760, 43698},  // 43697.6 rounded up
      {"right edge", 1919, -3840, 5760, 65535},
      {"top edge of a monitor above", -1080, -1080, 2160, 0},
      {"bottom edge", 1079, -1080, 2160, 65535},
      {"off the left: held to the edge", -4000, -3840, 5760, 0},
      {"off the right: held to the edge", 2500, -3840, 5760, 65535},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::NormalizedAbsolute(c.pixel, c.origin, c.size), c.normalized) << c.what;
  }
}

TEST(AbsoluteInput, EveryPixelComesBackToItself) {
  const struct {
    int32_t origin, size;
  } screens[] = {{0, 1024}, {0, 1280}, {0, 1920}, {-3840, 5760}, {-1080, 2160}, {-2560, 6400}, {0, 7680}};
  for (const auto& s : screens) {
    for (int32_t pixel = s.origin; pixel < s.origin + s.size; ++pixel) {
      ASSERT_EQ(PixelOf(platform::NormalizedAbsolute(pixel, s.origin, s.size), s.origin, s.size), pixel)
          << "screen from " << s.origin << ", " << s.size << " wide";
    }
  }
}

}  // namespace
}  // namespace qpad::resident::panel
