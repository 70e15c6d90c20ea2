// The floating panel on a screen of the bench's DPI (registered at 96, 144
// and 192): it comes at the scaled size with its outline and buttons drawn
// at that scale, touches the tap with the corner of the tap's zone (the
// zones scaled too), and R and W act at the tapped place. Every figure is
// the 96-DPI one scaled to the screen's DPI.
#include <string>

#include "resident/win32/panel_artwork.h"
#include "tests/e2e/panel_e2e_test.h"

namespace qpad::e2e {
namespace {

using platform::Point;
using platform::Rect;
using resident::panel::ButtonBounds;
using resident::panel::ButtonSize;
using resident::panel::FindShape;
using resident::panel::PanelHeight;
using resident::panel::PanelWidth;
using resident::panel::TouchingCorner;
using target::kCanvasId;
using target::kEditId;
using ScaledPanel = PanelE2eTest;

std::string AtDpi(const std::string& label) { return label + "-" + std::to_string(ScreenDpi()) + "dpi"; }

TEST_F(ScaledPanel, ComesAtTheScaledSizeInTheShapeOfTheScaledZoneTouchingTheTap) {
  StartOverTarget();
  const int32_t dpi = ScreenDpi();
  // One tap in each zone, at the places of the 96-DPI test scaled: the
  // zones are 85 x 100 scaled, so the first lies in both zones.
  const struct {
    const char* name;
    POINT tap96;
    int shape;
  } zones[] = {
      {"1-RgnUr", {40, 60}, 1},
      {"2-RgnUl", {700, 60}, 2},
      {"3-RgnDr", {40, 500}, 3},
      {"4-RgnDl", {700, 500}, 4},
  };
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone.name);
    const POINT tap{Scaled(zone.tap96.x), Scaled(zone.tap96.y)};
    ASSERT_TRUE(TapAndWaitForPanel(tap));
    ASSERT_EQ(Shape(), zone.shape);
    Screenshot(AtDpi(std::string("scaled-shape-") + zone.name));

    const RECT window = WindowRect(Panel());
    EXPECT_EQ(window.right - window.left, PanelWidth(dpi));
    EXPECT_EQ(window.bottom - window.top, PanelHeight(dpi));
    const Point corner = TouchingCorner(zone.shape, {window.left, window.top, window.right, window.bottom});
    EXPECT_EQ(corner.x, tap.x);
    EXPECT_EQ(corner.y, tap.y);

    // The outline is the one drawn at this DPI (its 96-DPI one spans
    // 84 x 95 or 96 pixels), reaches into the touching corner and leaves
    // the opposite corner out.
    const std::optional<RECT> box = WindowRegionBox(Panel());
    ASSERT_TRUE(box.has_value()) << "the panel has no outline";
    RECT expected{};
    ::GetRgnBox(resident::win32::ShapeRegion(zone.shape, dpi).Get(), &expected);
    EXPECT_TRUE(::EqualRect(&*box, &expected))
        << "outline " << box->left << "," << box->top << "," << box->right << "," << box->bottom;
    EXPECT_GE(box->right - box->left, Scaled(84));
    const bool right = corner.x == window.right;
    const bool bottom = corner.y == window.bottom;
    EXPECT_TRUE(
        WindowCovers(Panel(), {right ? window.right - 1 : window.left, bottom ? window.bottom - 1 : window.top}));
    EXPECT_FALSE(
        WindowCovers(Panel(), {right ? window.left : window.right - 1, bottom ? window.top : window.bottom - 1}));
    // Each button is on top at its scaled place, and its clipped far corner is not.
    for (PanelButton button : {PanelButton::R, PanelButton::M, PanelButton::W}) {
      EXPECT_EQ(::WindowFromPoint(ButtonCentre(button)), Panel()) << "a button is not on top there";
      const Rect b = ButtonBounds(*FindShape(zone.shape), button, dpi);
      EXPECT_EQ(b.Width(), ButtonSize(dpi));
      const POINT away{window.left + (right ? b.left : b.right - 1), window.top + (bottom ? b.top : b.bottom - 1)};
      EXPECT_FALSE(WindowCovers(Panel(), away)) << "the button's corner is not clipped";
    }

    // Off the panel and its margin it goes at the next tick.
    pointer.Move({tap.x < Scaled(512) ? tap.x + Scaled(200) : tap.x - Scaled(200), Scaled(300)});
    ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
  }
}

TEST_F(ScaledPanel, RClicksAtTheTappedPlace) {
  StartOverTarget();
  const POINT tap = Target().ControlCentre(kCanvasId);
  ASSERT_TRUE(TapAndWaitForPanel(tap));
  Screenshot(AtDpi("scaled-panel-over-canvas"));
  pointer.Tap(ButtonCentre(PanelButton::R));
  ASSERT_TRUE(WaitUntil([&] { return !Target().EventsOf("canvas", "rbuttonup").empty(); }));
  EXPECT_EQ(Target().EventsOf("canvas", "rbuttondown"),
            (std::vector<TargetEvent>{{"canvas", "rbuttondown", tap.x, tap.y}}));
  EXPECT_EQ(Target().EventsOf("canvas", "rbuttonup"),
            (std::vector<TargetEvent>{{"canvas", "rbuttonup", tap.x, tap.y}}));
  EXPECT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
}

TEST_F(ScaledPanel, WDoubleClicksAtTheTappedPlace) {
  StartOverTarget();
  const POINT tap = Target().ControlCentre(kEditId);
  ASSERT_TRUE(TapAndWaitForPanel(tap));
  pointer.Tap(ButtonCentre(PanelButton::W));
  ASSERT_TRUE(WaitUntil([&] { return !Target().EventsOf("edit", "lbuttondblclk").empty(); }));
  // The tap, then W's two clicks, all at the tapped place.
  std::vector<TargetEvent> downs;
  for (const TargetEvent& e : Target().Events()) {
    if (e.control == "edit" && (e.event == "lbuttondown" || e.event == "lbuttondblclk")) downs.push_back(e);
  }
  EXPECT_EQ(downs, (std::vector<TargetEvent>{{"edit", "lbuttondown", tap.x, tap.y},
                                             {"edit", "lbuttondown", tap.x, tap.y},
                                             {"edit", "lbuttondblclk", tap.x, tap.y}}));
  EXPECT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
}

}  // namespace
}  // namespace qpad::e2e
