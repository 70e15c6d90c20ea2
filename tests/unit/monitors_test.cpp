#include "platform/monitors.h"

#include <gtest/gtest.h>

#include "platform/dpi.h"

namespace qpad::platform {
namespace {

TEST(ScaleForDpi, RoundsAsMulDivDoes) {
  struct Case {
    int32_t value;
    int32_t dpi;
    int32_t scaled;
  };
  const Case cases[] = {
      {85, 96, 85},    {85, 144, 128},  // 127.5 rounds up
      {15, 144, 23},                    // 22.5 rounds up
      {-15, 144, -23},                  // halves away from zero below zero too
      {100, 192, 200}, {1, 120, 1},    {3, 120, 4}, {0, 192, 0}, {-85, 96, -85},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
  }
}

TEST(ScaleForDpi, RectanglesThatTouchKeepTouching) {
  // Two rows of 25 pixels, one under the other, at 150 %: the second still
  // begins where the first ends although 25 * 1.5 is not whole.
  const LayoutRect first = ScaleForDpi(LayoutRect{0, 0, 25, 25}, 144);
  const LayoutRect second = ScaleForDpi(LayoutRect{0, 25, 25, 25}, 144);
  EXPECT_EQ(first.Bottom(), second.y);
  EXPECT_EQ(first.height + second.height, ScaleForDpi(50, 144));
}

TEST(DesktopLayout, MonitorAtPicksTheHoldingOrNearestMonitor) {
  const MonitorInfo primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96};
  const MonitorInfo left{{-1280, 100, 0, 900}, {-1280, 100, 0, 900}, 144};
  const MonitorInfo above{{0, -1200, 1600, 0}, {0, -1200, 1600, 0}, 192};
  const DesktopLayout layout{{-1280, -1200, 1920, 1080}, {primary, left, above}};
  struct Case {
    Point p;
    MonitorInfo expected;
  };
  const Case cases[] = {
      {{0, 0}, primary},       {{-1, 500}, left},       {{-1280, 100}, left},
      {{1599, -1}, above},     {{1919, 1079}, primary}, {{-640, 50}, left},  // in the gap above the left monitor
      {{1700, -10}, primary},   // beside the upper monitor, nearer the primary
      {{5000, 5000}, primary},  // far off, the nearest
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layout.MonitorAt(c.p), c.expected) << c.p.x << "," << c.p.y;
  }
}

TEST(DesktopLayout, WithoutMonitorsTheVirtualScreenIsOne) {
  const DesktopLayout layout{{0, 0, 800, 600}, {}};
  EXPECT_EQ(layout.MonitorAt({10, 10}), (MonitorInfo{{0, 0, 800, 600}, {0, 0, 800, 600}, 96}));
  EXPECT_EQ(DesktopLayout::Single({0, 0, 800, 600}, 144).MonitorAt({900, 0}).dpi, 144);
}

}  // namespace
}  // namespace qpad::platform
