/*
 * Checks the menu window's layout arithmetic. MenuGeometry scales control rectangles, font heights
 * and picture sizes from their 96-DPI figures, and MenuHitTest separates the drag handle from the
 * rest of the client area. FittingPictureSize picks the icon size for a slot, and AboutGeometry
 * and CentredOn size and place the about box. Some tests compare fixed tables for each DPI; others
 * check properties at every scale: controls inside the client area, no overlaps, rows touching.
 * IconSizes reads the shipped .ico files so that every size the geometry may request is known to
 * exist.
 */
#include "resident/menu/menu_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "resident/about_layout.h"

namespace qpad::resident::menu {
namespace {

using platform::Point;

// At 96 DPI the handle spans 196,4 to 221,29 (25 x 25). Only x from 197 to 220 and y from 5 to 28
// count as Caption, so its one-pixel border belongs to the client area.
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

// Runs the same checks at 100 %, 125 %, 150 %, 175 % and 200 %.
TEST(MenuLayout, AtEveryScaleControlsLieInsideTheClientAreaWithoutOverlapping) {
  struct Named {
    std::string name;
    LayoutRect rect;
  };
  for (int32_t dpi : {96, 120, 144, 168, 192}) {
    const MenuGeometry g(dpi);
    std::vector<Named> controls = {{"Image_Pt", g.ImagePt()},
                                   {"SBtn_Up", g.SBtnUp()},
                                   {"SBtn_Dn", g.SBtnDn()},
                                   {"SpeedButton_End", g.SpeedButtonEnd()}};
    for (int button = 1; button <= 6; ++button)
      controls.push_back({"RadioButton" + std::to_string(button), g.CategoryButton(button)});
    for (int row = 0; row < kMenuRows; ++row) controls.push_back({"Label" + std::to_string(row), g.Row(row)});

    for (const Named& c : controls) {
      EXPECT_GE(c.rect.x, 0) << c.name << " at " << dpi;
      EXPECT_GE(c.rect.y, 0) << c.name << " at " << dpi;
      EXPECT_LE(c.rect.Right(), g.ClientWidth()) << c.name << " at " << dpi;
      EXPECT_LE(c.rect.Bottom(), g.ClientHeight()) << c.name << " at " << dpi;
    }
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const LayoutRect& a = controls[i].rect;
        const LayoutRect& b = controls[j].rect;
        // The comparisons are strict, so two rectangles that only share an edge, like adjacent
        // rows, do not count as overlapping.
        bool overlap = a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
        EXPECT_FALSE(overlap) << controls[i].name << " and " << controls[j].name << " at " << dpi;
      }
    // The rows touch one another, as at 96 DPI, and the buttons end at the
    // client area's bottom edge.
    for (int row = 1; row < kMenuRows; ++row) EXPECT_EQ(g.Row(row - 1).Bottom(), g.Row(row).y) << dpi;
    EXPECT_EQ(g.SBtnUp().Bottom(), g.ClientHeight()) << dpi;
    // The title band covers exactly the category buttons and the handle's row.
    EXPECT_GE(g.TitleBand().Right(), g.CategoryButton(6).Right()) << dpi;
    EXPECT_LE(g.TitleBand().Bottom(), g.Row(0).y) << dpi;
    // Each picture's image fits its button; the handle's fills its place.
    EXPECT_LE(g.CategoryPictureSize(), g.CategoryButton(1).width) << dpi;
    EXPECT_LE(g.ArrowPictureSize(), g.SBtnUp().height) << dpi;
    EXPECT_EQ(g.HandlePictureSize(), g.ImagePt().width) << dpi;
  }
}

// The 110-DPI figures match rounding each edge separately and taking the difference. For
// RadioButton2, left edge 32 becomes 36.67 and rounds to 37, and right edge 64 becomes 73.33 and
// rounds to 73, giving width 36 rather than 32 scaled to 37.
TEST(MenuGeometry, ScalesTheTablesFromTheirFiguresAt96Dpi) {
  struct Case {
    int32_t dpi;
    int32_t clientWidth, clientHeight;
    LayoutRect radioButton2, imagePt, label15, speedButtonEnd;
    int32_t menuFont, titleFont, categoryPicture, arrowPicture;
  };
  const Case cases[] = {
      {96, 224, 386, {32, 1, 32, 32}, {196, 4, 25, 25}, {0, 336, 220, 20}, {153, 358, 65, 28}, 12, 16, 24, 16},
      {144, 336, 579, {48, 2, 48, 48}, {294, 6, 38, 38}, {0, 504, 330, 30}, {230, 537, 97, 42}, 18, 24, 36, 24},
      {192, 448, 772, {64, 2, 64, 64}, {392, 8, 50, 50}, {0, 672, 440, 40}, {306, 716, 130, 56}, 24, 32, 48, 32},
      // 110 DPI holds no image of its own: the 96-DPI ones, drawn centred.
      {110, 257, 442, {37, 1, 36, 37}, {225, 5, 28, 28}, {0, 385, 252, 23}, {175, 410, 75, 32}, 14, 18, 24, 16},
  };
  for (const Case& c : cases) {
    const MenuGeometry g(c.dpi);
    EXPECT_EQ(g.ClientWidth(), c.clientWidth) << c.dpi;
    EXPECT_EQ(g.ClientHeight(), c.clientHeight) << c.dpi;
    EXPECT_EQ(g.CategoryButton(2), c.radioButton2) << c.dpi;
    EXPECT_EQ(g.ImagePt(), c.imagePt) << c.dpi;
    EXPECT_EQ(g.Row(15), c.label15) << c.dpi;
    EXPECT_EQ(g.SpeedButtonEnd(), c.speedButtonEnd) << c.dpi;
    EXPECT_EQ(g.MenuFontHeight(), c.menuFont) << c.dpi;
    EXPECT_EQ(g.TitleFontHeight(), c.titleFont) << c.dpi;
    EXPECT_EQ(g.CategoryPictureSize(), c.categoryPicture) << c.dpi;
    EXPECT_EQ(g.ArrowPictureSize(), c.arrowPicture) << c.dpi;
  }
}

// At 144 DPI the handle spans 294,6 to 332,44. Only its interior drags, and 208,16, the handle's
// place at 96 DPI, is now client area.
TEST(MenuHitTest, TheHandleDragsWhereItIsDrawnAtEachScale) {
  const MenuGeometry g(144);  // the handle lies at 294,6; 38 x 38
  EXPECT_EQ(MenuHitTest({313, 25}, false, g), MenuHit::Caption);
  EXPECT_EQ(MenuHitTest({295, 7}, false, g), MenuHit::Caption);
  EXPECT_EQ(MenuHitTest({331, 43}, false, g), MenuHit::Caption);
  EXPECT_EQ(MenuHitTest({294, 25}, false, g), MenuHit::Client);
  EXPECT_EQ(MenuHitTest({313, 44}, false, g), MenuHit::Client);
  EXPECT_EQ(MenuHitTest({208, 16}, false, g), MenuHit::Client);  // the handle at 96 DPI: a category button now
  EXPECT_EQ(MenuHitTest({313, 25}, true, g), MenuHit::Client);
}

// The sizes an icon file holds (its directory's entries; 0 stands for 256).
std::set<int32_t> IconSizes(const std::string& file) {
  // QPAD_PICTURES_DIR is supplied to the build. A missing file reads as empty and so yields no
  // sizes.
  std::ifstream in(std::string(QPAD_PICTURES_DIR) + "/" + file, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<int32_t> sizes;
  // An icon file starts with a 6-byte header. Bytes 4 and 5 hold the image count, little-endian,
  // and a 16-byte entry per image follows, with width and then height in its first two bytes.
  if (data.size() < 6) return sizes;
  const int count = data[4] | data[5] << 8;
  // The bound stops at a truncated directory instead of reading past the data.
  for (int i = 0; i < count && 6 + 16 * i + 1 < static_cast<int>(data.size()); ++i) {
    const int width = data[6 + 16 * i];
    const int height = data[6 + 16 * i + 1];
    // Only square images are recorded.
    if (width == height) sizes.insert(width == 0 ? 256 : width);
  }
  return sizes;
}

// Each size table the geometry may load from has to exist in its file, or the picture would have
// to be drawn from another size.
TEST(MenuGeometry, EveryPictureSizeItLoadsIsInItsIconFile) {
  struct Picture {
    std::string file;
    PictureSizes sizes;
  };
  std::vector<Picture> pictures = {
      {"previous.ico", kArrowPictureSizes}, {"next.ico", kArrowPictureSizes}, {"handle.ico", kHandlePictureSizes}};
  for (int k = 1; k <= 6; ++k) pictures.push_back({"category" + std::to_string(k) + ".ico", kCategoryPictureSizes});
  for (const Picture& p : pictures) {
    const std::set<int32_t> held = IconSizes(p.file);
    for (int32_t size : p.sizes) EXPECT_TRUE(held.count(size)) << p.file << " lacks " << size;
  }
  const std::set<int32_t> programIcon = IconSizes("qpad.ico");
  for (int32_t size : resident::about_layout::kProgramIconSizes)
    EXPECT_TRUE(programIcon.count(size)) << "qpad.ico lacks " << size;
}

// The about box scales linearly. At 120 DPI, 292 x 110 becomes 365 x 137.5, rounded to 138, and
// the 12-pixel font becomes 15. The icon, label and OK button must stay inside Panel1.
TEST(AboutGeometry, AtEveryScaleTheBoxHoldsItsControlsAndTheIconCoversItsPicture) {
  using namespace resident::about_layout;
  struct Case {
    int32_t dpi;
    int32_t clientWidth, clientHeight, font, icon;
    LayoutRect okButton;
  };
  const Case cases[] = {
      {96, 292, 110, 12, 64, {203, 76, 75, 25}},
      {120, 365, 138, 15, 80, {254, 95, 94, 31}},
      {144, 438, 165, 18, 96, {305, 114, 112, 38}},
      {192, 584, 220, 24, 128, {406, 152, 150, 50}},
  };
  for (const Case& c : cases) {
    const AboutGeometry g(c.dpi);
    EXPECT_EQ(g.ClientWidth(), c.clientWidth) << c.dpi;
    EXPECT_EQ(g.ClientHeight(), c.clientHeight) << c.dpi;
    EXPECT_EQ(g.FontHeight(), c.font) << c.dpi;
    EXPECT_EQ(g.ProgramIconSize(), c.icon) << c.dpi;
    EXPECT_EQ(g.OkButton(), c.okButton) << c.dpi;
    EXPECT_GE(g.ProgramIconSize(), g.ProgramIcon().width) << c.dpi;
    EXPECT_GE(g.ProgramIconSize(), g.ProgramIcon().height) << c.dpi;
    for (const LayoutRect& inside : {g.ProgramIcon(), g.LabelVer(), g.OkButton()}) {
      EXPECT_GE(inside.x, g.Panel1().x) << c.dpi;
      EXPECT_GE(inside.y, g.Panel1().y) << c.dpi;
      EXPECT_LE(inside.Right(), g.Panel1().Right()) << c.dpi;
      EXPECT_LE(inside.Bottom(), g.Panel1().Bottom()) << c.dpi;
    }
    EXPECT_LE(g.Panel1().Right(), g.ClientWidth()) << c.dpi;
    EXPECT_LE(g.Panel1().Bottom(), g.ClientHeight()) << c.dpi;
  }
}

TEST(AboutGeometry, CentredOnTheMonitorItIsOpenedFrom) {
  using resident::about_layout::CentredOn;
  EXPECT_EQ(CentredOn({0, 0, 1024, 768}, 298, 137), (Point{363, 315}));  // one screen: as before
  EXPECT_EQ(CentredOn({-1920, 0, 0, 1080}, 448, 200), (Point{-1184, 440}));
  EXPECT_EQ(CentredOn({0, -1440, 2560, 0}, 600, 250), (Point{980, -845}));
}

// The sizes in the table include 24, 30, 36 and 48. A slot of 35 gets 30, the largest that fits;
// 96 gets 48; 20 gets 24, the smallest, because none fits.
TEST(FittingPictureSize, TakesTheLargestThatFitsElseTheSmallest) {
  EXPECT_EQ(FittingPictureSize(kCategoryPictureSizes, 24), 24);
  EXPECT_EQ(FittingPictureSize(kCategoryPictureSizes, 35), 30);
  EXPECT_EQ(FittingPictureSize(kCategoryPictureSizes, 36), 36);
  EXPECT_EQ(FittingPictureSize(kCategoryPictureSizes, 96), 48);
  EXPECT_EQ(FittingPictureSize(kCategoryPictureSizes, 20), 24);
}

}  // namespace
}  // namespace qpad::resident::menu
