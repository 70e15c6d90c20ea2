#include <gtest/gtest.h>

#include <cmath>
#include <queue>

#include "resident/panel/panel_outline.h"
#include "resident/panel/panel_shapes.h"

namespace qpad::resident::panel {
namespace {

TEST(PanelShapes, PressZonesChooseTheShape) {
  const struct {
    Point press;
    int shape;
  } cases[] = {
      {{0, 0}, 1},    {{84, 99}, 1},   {{85, 99}, 2},  {{84, 100}, 3},
      {{85, 100}, 4}, {{1000, 10}, 2}, {{10, 700}, 3}, {{-5, -5}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeForPress(c.press), c.shape) << c.press.x << "," << c.press.y;
  }
}

TEST(PanelShapes, PlacementPutsTheTouchingCornerOnThePanelPoint) {
  const Point panelPoint{500, 400};
  const struct {
    int shape;
    Point topLeft;
  } cases[] = {{1, {500, 400}}, {2, {414, 400}}, {3, {500, 299}}, {4, {414, 299}}};
  for (const auto& c : cases) {
    const Point topLeft = PanelTopLeft(c.shape, panelPoint);
    EXPECT_EQ(topLeft, c.topLeft) << "shape " << c.shape;
    const Rect panel{topLeft.x, topLeft.y, topLeft.x + kPanelWidth, topLeft.y + kPanelHeight};
    EXPECT_EQ(TouchingCorner(c.shape, panel), panelPoint) << "shape " << c.shape;
  }
}

TEST(PanelShapes, ButtonPositionsFollowTheTable) {
  const struct {
    int shape;
    const char* name;
    Point r, m, w;
  } cases[] = {
      {1, "RgnUr", {15, 20}, {52, 20}, {15, 63}},
      {2, "RgnUl", {38, 20}, {0, 20}, {38, 63}},
      {3, "RgnDr", {14, 48}, {52, 48}, {14, 5}},
      {4, "RgnDl", {38, 48}, {0, 48}, {38, 5}},
  };
  for (const auto& c : cases) {
    const ShapeLayout* s = FindShape(c.shape);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, c.name);
    EXPECT_EQ(ButtonBounds(*s, PanelButton::R), (Rect{c.r.x, c.r.y, c.r.x + 32, c.r.y + 32}));
    EXPECT_EQ(ButtonBounds(*s, PanelButton::M), (Rect{c.m.x, c.m.y, c.m.x + 32, c.m.y + 32}));
    EXPECT_EQ(ButtonBounds(*s, PanelButton::W), (Rect{c.w.x, c.w.y, c.w.x + 32, c.w.y + 32}));
  }
  EXPECT_EQ(FindShape(0), nullptr);
  EXPECT_EQ(FindShape(5), nullptr);
}

TEST(PanelShapes, PointInScaledRectExcludesTheEdgesAndTruncatesTheScaledBounds) {
  const Rect button{15, 20, 47, 52};
  const Rect negative{-7, -1, 20, 20};
  const struct {
    Rect rect;
    int32_t percent;
    Point p;
    bool inside;
  } cases[] = {
      {button, 100, {16, 21}, true},  {button, 100, {46, 51}, true},  {button, 100, {15, 30}, false},
      {button, 100, {30, 20}, false}, {button, 100, {47, 30}, false}, {button, 100, {30, 52}, false},
      {button, 50, {8, 11}, true},                                     // 15 * 50 / 100 = 7
      {button, 50, {7, 11}, false},   {negative, 50, {-3, 5}, false},  // -7 * 50 / 100 is -3 toward zero, not -4
      {negative, 50, {-2, 5}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointInScaledRect(c.p, c.percent, c.rect), c.inside) << c.p.x << "," << c.p.y << " at " << c.percent;
  }
}

TEST(PanelShapes, ButtonAtAnswersButtonsAndTreatsEdgesAndTheRestAsHandle) {
  const struct {
    int shape;
    Point p;
    std::optional<PanelButton> button;
  } cases[] = {
      {1, {31, 36}, PanelButton::R}, {1, {68, 36}, PanelButton::M},
      {1, {31, 79}, PanelButton::W}, {1, {15, 36}, std::nullopt},  // R's left column
      {1, {31, 20}, std::nullopt},                                 // R's top row
      {1, {46, 51}, PanelButton::R},                               // last pixel inside R
      {1, {68, 79}, std::nullopt},                                 // the handle
      {1, {2, 2}, std::nullopt},                                   // the corner mark
      {4, {16, 64}, PanelButton::M}, {4, {54, 21}, PanelButton::W},
      {4, {16, 21}, std::nullopt},   {0, {31, 36}, std::nullopt},  // no shape chosen yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ButtonAt(c.shape, c.p), c.button) << "shape " << c.shape << " at " << c.p.x << "," << c.p.y;
  }
}

// Rasterizes an outline: pixel (x, y) belongs to it when its centre lies in a part.
class Raster {
 public:
  explicit Raster(const std::vector<OutlinePart>& parts) : parts_(parts) {}
  bool Contains(int x, int y) const {
    const double px = x + 0.5, py = y + 0.5;
    for (const OutlinePart& part : parts_) {
      if (part.ellipse ? InEllipse(part.bounds, px, py) : InPolygon(part.polygon, px, py)) return true;
    }
    return false;
  }

 private:
  static bool InEllipse(Rect b, double x, double y) {
    const double rx = b.Width() / 2.0, ry = b.Height() / 2.0;
    const double dx = (x - b.left - rx) / rx, dy = (y - b.top - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
  }
  static bool InPolygon(const std::vector<Point>& poly, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Point a = poly[i], b = poly[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  }
  const std::vector<OutlinePart>& parts_;
};

// The outline of `shape` at `dpi` is one piece inside the window of that
// DPI, touches its corner, and holds every button where the hit test finds
// it, with the corners away from the touching corner clipped.
void CheckOutline(int shape, int32_t dpi) {
  SCOPED_TRACE("shape " + std::to_string(shape) + " at " + std::to_string(dpi) + " DPI");
  const std::vector<OutlinePart> parts = ShapeOutline(shape, dpi);
  const Raster raster(parts);
  const ShapeLayout& layout = *FindShape(shape);
  const int width = PanelWidth(dpi);
  const int height = PanelHeight(dpi);

  // The pixel at the touching corner belongs to the outline.
  const Point corner = TouchingCorner(shape, {0, 0, width, height});
  const int cx = corner.x == 0 ? 0 : width - 1;
  const int cy = corner.y == 0 ? 0 : height - 1;
  ASSERT_TRUE(raster.Contains(cx, cy));

  // Everything lies in the window, and all of it is reached from the corner.
  std::vector<std::vector<bool>> seen(width, std::vector<bool>(height, false));
  std::queue<Point> open;
  open.push({cx, cy});
  seen[cx][cy] = true;
  while (!open.empty()) {
    const Point p = open.front();
    open.pop();
    for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
      const int x = p.x + d.x, y = p.y + d.y;
      if (x < 0 || y < 0 || x >= width || y >= height || seen[x][y] || !raster.Contains(x, y)) continue;
      seen[x][y] = true;
      open.push({x, y});
    }
  }
  for (int x = -2; x < width + 2; ++x) {
    for (int y = -2; y < height + 2; ++y) {
      const bool inWindow = x >= 0 && y >= 0 && x < width && y < height;
      if (raster.Contains(x, y)) {
        ASSERT_TRUE(inWindow && seen[x][y]) << "stray pixel " << x << "," << y;
      }
    }
  }

  // The buttons are where the hit test finds them; the handle stays clear of them.
  for (PanelButton b : {PanelButton::R, PanelButton::M, PanelButton::W}) {
    const Rect r = ButtonBounds(layout, b, dpi);
    const int middle = ButtonSize(dpi) / 2;
    EXPECT_TRUE(raster.Contains(r.left + middle, r.top + middle));
    EXPECT_TRUE(raster.Contains(r.left + 1, r.top + middle));
    EXPECT_EQ(ButtonAt(shape, {r.left + middle, r.top + middle}, dpi), b);
    // The corner away from the touching corner is clipped (the one towards it
    // may carry the mark's tail).
    const int farX = corner.x == 0 ? r.right - 1 : r.left;
    const int farY = corner.y == 0 ? r.bottom - 1 : r.top;
    EXPECT_FALSE(raster.Contains(farX, farY)) << "corners are clipped";
    for (const OutlinePart& part : parts) {
      if (part.role != PartRole::Handle) continue;
      const Rect h = part.bounds;
      EXPECT_TRUE(h.right <= r.left || h.left >= r.right || h.bottom <= r.top || h.top >= r.bottom);
    }
  }
}

TEST(PanelOutline, EachShapeIsOnePieceTouchingItsCornerWithEveryButtonInside) {
  for (int shape = 1; shape <= 4; ++shape) CheckOutline(shape, kBaseDpi);
  EXPECT_TRUE(ShapeOutline(0).empty());
}

// --- Other DPIs and several monitors ----------------------------------------

TEST(PanelOutline, AtOtherScalesTheOutlineIsScaledWholeAndStillOnePiece) {
  for (int32_t dpi : {120, 144, 192}) {
    for (int shape = 1; shape <= 4; ++shape) CheckOutline(shape, dpi);
  }
  // At 200 % every corner is exactly twice as far from the panel's corner.
  const std::vector<OutlinePart> base = ShapeOutline(2);
  const std::vector<OutlinePart> doubled = ShapeOutline(2, 192);
  ASSERT_EQ(base.size(), doubled.size());
  for (size_t i = 0; i < base.size(); ++i) {
    EXPECT_EQ(doubled[i].bounds, (Rect{base[i].bounds.left * 2, base[i].bounds.top * 2, base[i].bounds.right * 2,
                                       base[i].bounds.bottom * 2}));
  }
}

TEST(PanelShapes, SizesAndButtonsScaleWithTheDpi) {
  const struct {
    int32_t dpi;
    int32_t width, height, button;
    Rect shape1R;  // RBtn_R of shape 1, whose 96-DPI corner is (15, 20)
    Rect shape4M;  // RBtn_M of shape 4, at (0, 48)
  } cases[] = {
      {96, 86, 101, 32, {15, 20, 47, 52}, {0, 48, 32, 80}},
      {120, 108, 126, 40, {19, 25, 59, 65}, {0, 60, 40, 100}},  // 18.75, 58.75 round up
      {144, 129, 152, 48, {23, 30, 71, 78}, {0, 72, 48, 120}},  // 22.5 and 70.5 round up
      {192, 172, 202, 64, {30, 40, 94, 104}, {0, 96, 64, 160}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(PanelWidth(c.dpi), c.width);
    EXPECT_EQ(PanelHeight(c.dpi), c.height);
    EXPECT_EQ(ButtonSize(c.dpi), c.button);
    EXPECT_EQ(ButtonBounds(*FindShape(1), PanelButton::R, c.dpi), c.shape1R);
    EXPECT_EQ(ButtonBounds(*FindShape(4), PanelButton::M, c.dpi), c.shape4M);
    // The edges of a button still count as the handle, inside is the button.
    const Rect r = c.shape1R;
    EXPECT_EQ(ButtonAt(1, {r.left, r.top + 5}, c.dpi), std::nullopt);
    EXPECT_EQ(ButtonAt(1, {r.left + 1, r.top + 1}, c.dpi), PanelButton::R);
    EXPECT_EQ(ButtonAt(1, {r.right - 1, r.bottom - 1}, c.dpi), PanelButton::R);
    EXPECT_EQ(ButtonAt(1, {r.right, r.bottom - 1}, c.dpi), std::nullopt);
  }
}

// Monitors of the fake layouts below.
using platform::MonitorInfo;
const MonitorInfo kPrimary100{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96};
const MonitorInfo kRight150{{1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144};
const MonitorInfo kLeft200{{-3840, -500, 0, 1660}, {-3840, -500, 0, 1620}, 192};
const MonitorInfo kAbove100{{0, -1080, 1920, 0}, {0, -1080, 1920, 0}, 96};

TEST(PanelShapes, ZonesAreMeasuredFromTheEdgesOfTheTappedMonitorAtItsDpi) {
  const struct {
    const char* where;
    MonitorInfo monitor;
    Point press;
    int shape;
  } cases[] = {
      // One screen: the zones of the table.
      {"primary, corner", kPrimary100, {84, 99}, 1},
      {"primary, inside", kPrimary100, {85, 100}, 4},
      // A 150 % monitor to the right: 128 x 150 from its own left edge.
      {"right, by its left edge", kRight150, {1920 + 127, 600}, 3},
      {"right, just past the zone", kRight150, {1920 + 128, 600}, 4},
      {"right, by its top edge", kRight150, {3000, 149}, 2},
      {"right, below the zone", kRight150, {3000, 150}, 4},
      {"right, its corner", kRight150, {1920, 0}, 1},
      // A 200 % monitor to the left, with negative coordinates: 170 x 200.
      {"left, by its left edge", kLeft200, {-3840 + 169, 0}, 3},
      {"left, past the zone", kLeft200, {-3840 + 170, 0}, 4},
      {"left, by its top edge", kLeft200, {-2000, -500 + 199}, 2},
      {"left, by the primary", kLeft200, {-1, -300}, 4},  // the primary's zone is not this monitor's
      // A monitor above: its top edge is at -1080, not at 0.
      {"above, by its top edge", kAbove100, {500, -1080 + 99}, 2},
      {"above, by the primary's top edge", kAbove100, {500, -5}, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeForPress(c.press, c.monitor), c.shape) << c.where;
  }
}

TEST(PanelShapes, PlacementAtOtherDpisPutsTheScaledPanelOnTheTappedMonitor) {
  const struct {
    MonitorInfo monitor;
    Point tap;
  } cases[] = {
      {kRight150, {1920, 0}},         {kRight150, {1920 + 127, 1439}}, {kRight150, {4479, 0}},
      {kRight150, {4479, 1439}},      {kLeft200, {-3840, -500}},       {kLeft200, {-1, 1659}},
      {kLeft200, {-3840 + 169, 800}}, {kAbove100, {0, -1080}},         {kAbove100, {1919, -1}},
      {kPrimary100, {0, 0}},          {kPrimary100, {1919, 1079}},
  };
  for (const auto& c : cases) {
    const int shape = ShapeForPress(c.tap, c.monitor);
    const int32_t dpi = c.monitor.dpi;
    const Point topLeft = PanelTopLeft(shape, c.tap, dpi);
    const Rect panel{topLeft.x, topLeft.y, topLeft.x + PanelWidth(dpi), topLeft.y + PanelHeight(dpi)};
    SCOPED_TRACE(::testing::Message() << "tap " << c.tap.x << "," << c.tap.y << " shape " << shape);
    EXPECT_EQ(TouchingCorner(shape, panel), c.tap);
    const Rect& m = c.monitor.bounds;
    EXPECT_TRUE(panel.left >= m.left && panel.top >= m.top && panel.right <= m.right + 1 &&
                panel.bottom <= m.bottom + 1)
        << "panel " << panel.left << "," << panel.top << "," << panel.right << "," << panel.bottom;
  }
}

TEST(PanelShapes, TheStartPlaceLiesLeftOfTheWholeVirtualScreen) {
  // One screen: the recorded place of the window, (-451, 18).
  EXPECT_EQ(PanelStartBounds({0, 0, 1024, 768}), (Rect{-451, 18, -451 + 86, 18 + 101}));
  // A monitor left of the primary: still off every monitor.
  const Rect virtualScreen{-3840, -500, 4480, 1660};
  const Rect start = PanelStartBounds(virtualScreen);
  EXPECT_LE(start.right, virtualScreen.left);
  EXPECT_EQ(start.top, virtualScreen.top + 18);
}

}  // namespace
}  // namespace qpad::resident::panel
