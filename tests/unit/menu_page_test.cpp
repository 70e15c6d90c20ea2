/*
 * Exercises the pop-up menu. PlaceMenu and MenuOpeningAt choose where the window opens and at
 * which monitor's DPI. MenuPage turns the shared MenuTable and SettingsRecord into sixteen row
 * texts per page, pages through them, switches category, and turns a row click into a RowTap.
 * FormShow takes a request of corner, action window and system-page flag; while the page is
 * already open it returns false and changes nothing, which is why the fixture's helpers close it
 * first. The page sees later changes to the fixture's menus and settings and writes the chosen
 * category back to settings.MenuNo.
 */
#include "resident/menu/menu_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resident/menu/system_page.h"
#include "shared/item_record.h"

namespace qpad::resident::menu {
namespace {

using platform::Point;

// 230 wide as the window is made; 400 high with its frame; one 1024 x 768
// screen.
const MenuMetrics kMetrics{230, 400, {0, 0, 1024, 768}, 18};

// "c3i17": item 17 of menu 3, so a row tells where it came from.
std::string NameOf(int menu, int item) { return "c" + std::to_string(menu) + "i" + std::to_string(item); }

// Menu 0 "Main" and menus 1..n with the given numbers of items.
MenuTable MenusWithItems(std::vector<int> itemCounts, int mainItems = 0) {
  // Holds one menu per count plus Main.
  MenuTable table(itemCounts.size() + 1);
  // Puts Main's item count at the front so that the index matches the menu number.
  itemCounts.insert(itemCounts.begin(), mainItems);
  for (size_t menu = 0; menu < table.size(); ++menu) {
    table[menu].elements.push_back(menu == 0 ? "Main" : "menu" + std::to_string(menu));
    for (int item = 1; item <= itemCounts[menu]; ++item)
      table[menu].elements.push_back(MakeItemRecord(NameOf(menu, item), ItemKind::FixedText, "text"));
    table[menu].loaded = true;
  }
  return table;
}

// The rows showing items first .. last of a menu, the rest blank.
MenuRowTexts RowsOf(int menu, int first, int last) {
  MenuRowTexts rows;
  // Row 0 shows item first, so item 17 on the second page lands in row 0.
  for (int item = first; item <= last; ++item) rows[item - first] = NameOf(menu, item);
  return rows;
}

class MenuPageTest : public ::testing::Test {
 protected:
  void UseMenus(std::vector<int> itemCounts, int mainItems = 0) {
    // The count excludes Main, which the page never shows as a category.
    settings.MenuItem_Count = static_cast<int>(itemCounts.size());
    menus = MenusWithItems(std::move(itemCounts), mainItems);
  }
  void ShowItemPage() {
    page.Close();
    // The request is corner 100,100, action window 0x1234, and false for an ordinary item page.
    ASSERT_TRUE(page.FormShow({100, 100, 0x1234, false}, kMetrics));
  }
  void ShowSystemPage() {
    page.Close();
    ASSERT_TRUE(page.FormShow({100, 100, 0x1234, true}, kMetrics));
  }

  MenuTable menus;
  SettingsRecord settings;
  // Declared after menus and settings, so they are constructed before the page that is handed
  // them.
  MenuPage page{menus, settings};
};

TEST(PlaceMenu, KeepsTheWindowACaptionHeightInsideTheScreen) {
  struct Case {
    Point requested;
    Point expected;
  };
  // Worked example: x 1000 would put the right edge at 1230, so x becomes 1024 - 230 - 18 = 776.
  // For y 758, 768 - 400 - 18 = 350. A window exactly touching the right and bottom edges is left
  // where it is.
  const Case cases[] = {
      {{-50, -50}, {18, 18}},     // above and left of the screen: a margin inside
      {{1000, 100}, {776, 100}},  // 1024 - 230 - 18
      {{1012, 758}, {776, 350}},  // the tray corner: a margin short of both edges
      {{794, 368}, {794, 368}},   // touching the right and bottom edges is still on screen
      {{100, 100}, {100, 100}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceMenu(c.requested, kMetrics), c.expected) << c.requested.x << "," << c.requested.y;
}

// The window is wider than the screen, so it starts a margin inside the monitor's left and top
// edges: -200 + 18 = -182 and -300 + 18 = -282.
TEST(PlaceMenu, WindowLargerThanTheScreenStartsAMarginInside) {
  MenuMetrics tiny = kMetrics;
  tiny.monitor = {0, 0, 200, 300};
  EXPECT_EQ(PlaceMenu({50, 50}, tiny), (Point{18, 18}));
  tiny.monitor = {-200, -300, 0, 0};  // a secondary monitor up and to the left
  EXPECT_EQ(PlaceMenu({-150, -250}, tiny), (Point{-182, -282}));
}

// The frame of a dialog-framed window: 3 pixels each side at 96 DPI, and a
// caption bar 18 pixels high, both scaled.
class FakeMenuFrame final : public MenuFrame {
 public:
  // Uses the same scaling as the program, so at 144 DPI the 3-pixel border becomes 5 and the
  // window grows by 10 pixels.
  Point OuterSize(int32_t clientWidth, int32_t clientHeight, int32_t dpi) const override {
    const int32_t border = platform::ScaleForDpi(3, dpi);
    return {clientWidth + 2 * border, clientHeight + 2 * border};
  }
  int32_t CaptionHeight(int32_t dpi) const override { return platform::ScaleForDpi(18, dpi); }
};

// The outer rectangle a showing gives the window for a requested corner.
platform::Rect MenuRectFor(Point requested, const platform::DesktopLayout& desktop) {
  const MenuOpening opening = MenuOpeningAt(requested, desktop, FakeMenuFrame());
  const Point at = PlaceMenu(requested, opening.metrics);
  return {at.x, at.y, at.x + opening.metrics.windowWidth, at.y + opening.metrics.windowHeight};
}

TEST(PlaceMenu, OpensOnTheMonitorOfTheRequestedCornerAtItsDpiAndStaysInside) {
  using platform::DesktopLayout;
  using platform::MonitorInfo;
  using platform::Rect;
  auto monitor = [](Rect bounds, int32_t dpi) { return MonitorInfo{bounds, bounds, dpi}; };
  // The window is 230 x 392 at 96 DPI (224 x 386 inside a 3-pixel frame),
  // 346 x 589 at 144 (336 x 579, 5), 460 x 784 at 192 (448 x 772, 6); the
  // margin is 18, 27 and 36.
  const DesktopLayout sideBySide{{0, 0, 3840, 1080},
                                 {monitor({0, 0, 1920, 1080}, 96), monitor({1920, 0, 3840, 1080}, 96)}};
  const DesktopLayout leftOfPrimary{{-1920, 0, 1920, 1080},
                                    {monitor({0, 0, 1920, 1080}, 96), monitor({-1920, 0, 0, 1080}, 144)}};
  const DesktopLayout above{{0, -1440, 2560, 1080},
                            {monitor({0, 0, 1920, 1080}, 96), monitor({0, -1440, 2560, 0}, 192)}};
  const DesktopLayout mixed{
      {0, 0, 6400, 2160},
      {monitor({0, 0, 1920, 1080}, 96), monitor({1920, 0, 3840, 1080}, 144), monitor({3840, 0, 6400, 2160}, 192)}};
  struct Case {
    const char* what;
    const DesktopLayout& desktop;
    Point requested;
    Rect expected;
  };
  // The monitor is taken from the requested corner, never from where the window would spill. For
  // -10,50 on the 150 % monitor, the x becomes -346 - 27 = -373 instead of crossing onto the
  // primary. For 3800,500 the y becomes 1080 - 589 - 27 = 464 because that monitor is only 1080
  // high.
  const Case cases[] = {
      {"beside the right edge of the left monitor: stays on it",
       sideBySide,
       {1900, 100},
       {1920 - 230 - 18, 100, 1920 - 18, 492}},
      {"near the left edge of the right monitor: stays on it", sideBySide, {1925, 100}, {1925, 100, 2155, 492}},
      {"bottom of the right monitor", sideBySide, {3000, 1000}, {3000, 1080 - 392 - 18, 3230, 1080 - 18}},
      {"left monitor at 150 %, near its left edge", leftOfPrimary, {-1915, 50}, {-1915, 50, -1569, 639}},
      {"left monitor at 150 %, near its right edge: not onto the primary",
       leftOfPrimary,
       {-10, 50},
       {-346 - 27, 50, -27, 639}},
      {"left monitor at 150 %, near its bottom",
       leftOfPrimary,
       {-1000, 1070},
       {-1000, 1080 - 589 - 27, -654, 1080 - 27}},
      {"primary beside it, at 100 %", leftOfPrimary, {5, 50}, {5, 50, 235, 442}},
      {"upper monitor at 200 %, near its bottom: not onto the primary", above, {100, -20}, {100, -784 - 36, 560, -36}},
      {"upper monitor at 200 %, in its corner", above, {2550, -1430}, {2560 - 460 - 36, -1430, 2560 - 36, -646}},
      {"100 %", mixed, {1000, 500}, {1000, 500, 1230, 892}},
      {"150 %", mixed, {3800, 500}, {3840 - 346 - 27, 1080 - 589 - 27, 3840 - 27, 1080 - 27}},
      {"200 %", mixed, {6390, 2150}, {6400 - 460 - 36, 2160 - 784 - 36, 6400 - 36, 2160 - 36}},
  };
  for (const Case& c : cases) {
    const Rect r = MenuRectFor(c.requested, c.desktop);
    EXPECT_EQ(r, c.expected) << c.what << ": got " << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
  }
}

// A single screen gives 96 DPI. The window height is 392 (386 plus two 3-pixel borders), not
// kMetrics' 400, hence y = 768 - 392 - 18.
TEST(PlaceMenu, OnOneScreenAt96DpiAsBefore) {
  // One 1024 x 768 screen: the same figures as with the screen's size.
  const platform::DesktopLayout screen = platform::DesktopLayout::Single({0, 0, 1024, 768});
  const MenuOpening opening = MenuOpeningAt({1012, 758}, screen, FakeMenuFrame());
  EXPECT_EQ(opening.dpi, 96);
  EXPECT_EQ(opening.metrics.windowWidth, 230);
  EXPECT_EQ(opening.metrics.captionHeight, 18);
  EXPECT_EQ(PlaceMenu({1012, 758}, opening.metrics), (Point{1024 - 230 - 18, 768 - 392 - 18}));
}

TEST_F(MenuPageTest, ShowingPlacesTheWindowAndShowsTheRememberedCategory) {
  UseMenus({3, 3, 3});
  settings.MenuNo = 3;
  page.Close();
  // The requested corner -50,-50 is clamped to the 18-pixel margin. Item pages use Shift-JIS rows
  // and hide the title band.
  ASSERT_TRUE(page.FormShow({-50, -50, 0x1234, false}, kMetrics));
  EXPECT_EQ(page.Position(), (Point{18, 18}));
  EXPECT_EQ(page.CheckedCategory(), 3);
  EXPECT_EQ(page.Rows(), RowsOf(3, 1, 3));
  EXPECT_EQ(page.Encoding(), RowEncoding::ShiftJis);
  EXPECT_FALSE(page.TitleBandVisible());
}

// Pressing next twice shows that paging stops at the last page that holds an item. With 16 items
// it stays on page 0, 17 items reach page 1 and stay there, and an empty menu stays on a blank
// page 0.
TEST_F(MenuPageTest, NextPageNeverPassesTheLastPageThatHoldsAnItem) {
  struct Case {
    int items;
    int expectedPage;
    MenuRowTexts expectedRows;
  };
  const Case cases[] = {
      {16, 0, RowsOf(1, 1, 16)},   // exactly one page
      {17, 1, RowsOf(1, 17, 17)},  // item 17 alone in row 0
      {0, 0, MenuRowTexts{}},
  };
  for (const Case& c : cases) {
    UseMenus({c.items});
    ShowItemPage();
    page.NextPage();
    page.NextPage();
    EXPECT_EQ(page.PageIndex(), c.expectedPage) << c.items << " items";
    EXPECT_EQ(page.Rows(), c.expectedRows) << c.items << " items";
  }
}

TEST_F(MenuPageTest, PreviousPageStopsAtTheFirstPage) {
  UseMenus({17});
  ShowItemPage();
  page.NextPage();
  page.PreviousPage();
  page.PreviousPage();
  EXPECT_EQ(page.PageIndex(), 0);
  EXPECT_EQ(page.Rows(), RowsOf(1, 1, 16));
}

// Button 4 has no menu behind it, so the page goes blank and MenuNo becomes 0. The next showing
// then falls back to category 1.
TEST_F(MenuPageTest, CategoryBeyondTheNumberOfMenusShowsABlankPageAndForgetsTheCategory) {
  UseMenus({3, 3});
  ShowItemPage();
  page.RadioButtonClick(4);
  EXPECT_EQ(page.FindCategory(), 0);
  EXPECT_EQ(page.Rows(), MenuRowTexts{});
  EXPECT_EQ(settings.MenuNo, 0);
  ShowItemPage();
  EXPECT_EQ(page.CheckedCategory(), 1);
  EXPECT_EQ(page.Rows(), RowsOf(1, 1, 3));
}

// With no menus counted, Main's 40 items are never shown, paging stays at 0, and a tap runs
// nothing.
TEST_F(MenuPageTest, WithoutMenusEveryPageIsBlankEvenWhenMainHasItems) {
  UseMenus({}, 40);
  ShowItemPage();
  page.NextPage();
  EXPECT_EQ(page.PageIndex(), 0);
  EXPECT_EQ(page.Rows(), MenuRowTexts{});
  EXPECT_EQ(page.LightLabelClick(0).kind, RowTapKind::Nothing);
}

// The page number carries over to the new category. Page 2 of menu 3 starts at item 2 * 16 + 1 =
// 33, while menu 2's five items leave its page 2 blank until it is paged back to 0.
TEST_F(MenuPageTest, AnotherCategoryOpensOnTheSamePageNumber) {
  UseMenus({40, 5, 40});
  ShowItemPage();
  page.NextPage();
  page.NextPage();
  page.RadioButtonClick(3);
  EXPECT_EQ(page.PageIndex(), 2);
  EXPECT_EQ(page.Rows(), RowsOf(3, 33, 40));
  EXPECT_EQ(settings.MenuNo, 3);

  page.RadioButtonClick(2);  // five items: page 2 is blank, the Up button leads back
  EXPECT_EQ(page.Rows(), MenuRowTexts{});
  page.PreviousPage();
  page.PreviousPage();
  EXPECT_EQ(page.Rows(), RowsOf(2, 1, 5));
}

// Showing the page again keeps the category but always starts from page 0.
TEST_F(MenuPageTest, EachShowingStartsAtPageZeroOfTheRememberedCategory) {
  UseMenus({3, 3, 40});
  ShowItemPage();
  page.RadioButtonClick(3);
  page.NextPage();
  ShowItemPage();
  EXPECT_EQ(page.CheckedCategory(), 3);
  EXPECT_EQ(page.PageIndex(), 0);
  EXPECT_EQ(page.Rows(), RowsOf(3, 1, 16));
}

// There are seven menus but only six buttons. Stored values 0, 7, -1 and 8 all open category 1 and
// are written back as 1; 6 is kept.
TEST_F(MenuPageTest, MenuNumberOutsideTheShownButtonsOpensTheFirstCategory) {
  UseMenus({1, 1, 1, 1, 1, 1, 1});
  struct Case {
    int storedMenuNo;
    int checked;
  };
  const Case cases[] = {{0, 1}, {7, 1}, {-1, 1}, {8, 1}, {6, 6}};
  for (const Case& c : cases) {
    settings.MenuNo = c.storedMenuNo;
    ShowItemPage();
    EXPECT_EQ(page.CheckedCategory(), c.checked) << c.storedMenuNo;
    EXPECT_EQ(settings.MenuNo, c.checked) << c.storedMenuNo;
    EXPECT_EQ(page.Rows()[0], NameOf(c.checked, 1)) << c.storedMenuNo;
  }
}

// The unnamed record keeps its place but shows a blank row. Tapping it, or row 5 past the last
// record, runs nothing. Row 2's tap carries the whole record, with the text between "[#" and "#]"
// as its caption.
TEST_F(MenuPageTest, RowTapRunsTheRowsRecordAndABlankRowDoesNothing) {
  UseMenus({0});
  menus[1].elements = {"menu1", "[#a#][M:]x", "no name here [M:]y", "[#c#][F:]z"};
  ShowItemPage();
  EXPECT_EQ(page.Rows()[1], "");  // the unnamed record keeps its row

  EXPECT_EQ(page.LightLabelClick(1).kind, RowTapKind::Nothing);
  EXPECT_EQ(page.LightLabelClick(5).kind, RowTapKind::Nothing);
  RowTap tap = page.LightLabelClick(2);
  EXPECT_EQ(tap.kind, RowTapKind::RunItem);
  EXPECT_EQ(tap.record, "[#c#][F:]z");
  EXPECT_EQ(tap.caption, "c");

  // Once the menu has closed, a row's click (the release of a press that
  // began on it before it went) runs nothing.
  page.Close();
  EXPECT_EQ(page.LightLabelClick(2).kind, RowTapKind::Nothing);
  ShowSystemPage();
  page.Close();
  EXPECT_EQ(page.LightLabelClick(kRowStatus).kind, RowTapKind::Nothing);
}

// SystemRows takes Hook_ON and WaitTimeFlg, so the expected rows are built from the same two
// settings. The system page uses UTF-8 rows and ignores paging and category clicks. Of its rows,
// row 9 runs nothing and kRowStatus runs a system row.
TEST_F(MenuPageTest, SystemPageShowsTheSystemRowsAndIgnoresPaging) {
  UseMenus({40});
  settings.Hook_ON = true;
  settings.WaitTimeFlg = false;
  ShowSystemPage();
  const MenuRowTexts systemRows = SystemRows(true, false);
  EXPECT_EQ(page.Rows(), systemRows);
  EXPECT_EQ(page.Encoding(), RowEncoding::Utf8);
  EXPECT_TRUE(page.TitleBandVisible());

  page.NextPage();
  page.PreviousPage();
  page.RadioButtonClick(2);
  EXPECT_EQ(page.Rows(), systemRows);

  EXPECT_EQ(page.LightLabelClick(9).kind, RowTapKind::Nothing);
  RowTap status = page.LightLabelClick(kRowStatus);
  EXPECT_EQ(status.kind, RowTapKind::RunSystemRow);
  EXPECT_EQ(status.row, kRowStatus);
}

TEST_F(MenuPageTest, AnOpenerWhileTheMenuIsOpenChangesNothing) {
  UseMenus({3});
  ShowItemPage();
  page.NextPage();
  // A second request while the page is open is refused outright: its tray flag, action window and
  // corner are all ignored.
  EXPECT_FALSE(page.FormShow({900, 700, 0x9999, true}, kMetrics));
  EXPECT_FALSE(page.Request().FromTray);
  EXPECT_EQ(page.Request().ActionWindow, 0x1234u);
  EXPECT_EQ(page.Position(), (Point{100, 100}));
  EXPECT_EQ(page.Rows(), RowsOf(1, 1, 3));
}

// Flags left set by an earlier showing must not leak into the next one.
TEST_F(MenuPageTest, EveryShowingClearsTheResults) {
  ShowSystemPage();
  page.Results().ExitRequested = true;
  page.Results().ModeChanged = true;
  ShowSystemPage();
  EXPECT_FALSE(page.Results().ExitRequested);
  EXPECT_FALSE(page.Results().ModeChanged);
}

}  // namespace
}  // namespace qpad::resident::menu
