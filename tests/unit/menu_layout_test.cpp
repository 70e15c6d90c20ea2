#include "resident/menu/menu_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qpad::resident::menu {
namespace {

using platform::Point;

TEST(MenuHitTest, OnlyTheInsideOfTheHandleDrags) {
  struct Case {
    Point at;  // from the outer top-left corner
    bool band;
    MenuHit expected;
  };
  const Case cases[] = {
      {{208, 16}, false, MenuHit::Caption},  // the handle's middle
      {{197, 5}, false, MenuHit::Caption},   // just inside its top-left corner
      {{220, 28}, false, MenuHit::Caption},  // just inside its bottom-right corner
      {{196, 16}, false, MenuHit::Client},   // its left edge
      {{208, 4}, false, MenuHit::Client},    // its top edge
      {{221, 16}, false, MenuHit::Client},   // its right edge
      {{208, 29}, false, MenuHit::Client},   // its bottom edge
      {{100, 60}, false, MenuHit::Client},   // a row
      {{16, 16}, false, MenuHit::Client},    // a category button
      {{208, 16}, true, MenuHit::Client},    // the system page's title band covers it
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuHitTest(c.at, c.band), c.expected) << c.at.x << "," << c.at.y << " band " << c.band;
}

TEST(MenuLayout, ControlsLieInsideTheClientAreaWithoutOverlapping) {
  struct Named {
    std::string name;
    LayoutRect rect;
  };
  std::vector<Named> controls = {{"Image_Pt", kImagePtRect},
                                 {"SBtn_Up", kSBtnUpRect},
                                 {"SBtn_Dn", kSBtnDnRect},
                                 {"SpeedButton_End", kSpeedButtonEndRect}};
  for (int button = 1; button <= 6; ++button)
    controls.push_back({"RadioButton" + std::to_string(button), CategoryButtonRect(button)});
  for (int row = 0; row < kMenuRows; ++row) controls.push_back({"Label" + std::to_string(row), RowRect(row)});

  for (const Named& c : controls) {
    EXPECT_GE(c.rect.x, 0) << c.name;
    EXPECT_GE(c.rect.y, 0) << c.name;
    EXPECT_LE(c.rect.Right(), kMenuClientWidth) << c.name;
    EXPECT_LE(c.rect.Bottom(), kMenuClientHeight) << c.name;
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const LayoutRect& a = controls[i].rect;
      const LayoutRect& b = controls[j].rect;
      bool overlap = a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
      EXPECT_FALSE(overlap) << controls[i].name << " and " << controls[j].name;
    }
  // The title band covers exactly the category buttons and the handle's row.
  EXPECT_GE(kTitleBandRect.Right(), CategoryButtonRect(6).Right());
  EXPECT_LE(kTitleBandRect.Bottom(), RowRect(0).y);
}

}  // namespace
}  // namespace qpad::resident::menu
