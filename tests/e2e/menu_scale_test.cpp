// The menu window and the version box on a screen of the bench's DPI (the
// suites run at 96, 144 and 192 DPI): both come at their layout scaled to
// that DPI, stay inside the screen by a caption bar of that DPI, and their
// rows and buttons act where they are drawn.
#include <ostream>
#include <string>

#include "platform/dpi.h"
#include "platform/win32/monitors.h"
#include "resident/UAbout.h"
#include "resident/about_layout.h"
#include "tests/e2e/panel_e2e_test.h"

#include <commctrl.h>

namespace qpad::platform {
// For the failure messages.
void PrintTo(const LayoutRect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
}  // namespace qpad::platform

namespace qpad::e2e {
namespace {

using platform::LayoutRect;
using resident::TAboutBox;
using resident::about_layout::AboutGeometry;
using resident::menu::CategoryButtonId;
using resident::menu::kMenuRows;
using resident::menu::kSBtnDnId;
using resident::menu::kSBtnUpId;
using resident::menu::kSpeedButtonEndId;
using resident::menu::MenuGeometry;
using resident::menu::RowId;

// Where the child `id` lies in `window`'s client area.
LayoutRect ChildRect(HWND window, int id) {
  RECT r = WindowRect(::GetDlgItem(window, id));
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

LayoutRect ClientRect(HWND window) {
  RECT r{};
  ::GetClientRect(window, &r);
  return {0, 0, r.right, r.bottom};
}

using ScaledMenu = QpadE2eTest;

TEST_F(ScaledMenu, SystemPageAndVersionBoxComeAtTheScreensScale) {
  const int32_t dpi = ScreenDpi();
  const MenuGeometry g(dpi);
  ChildProcess& qpad = StartRunningQpad();
  HWND menu = OpenSystemPage(qpad);  // waits until drawn at the scaled places
  ASSERT_NE(menu, nullptr);
  Screenshot("system-page-" + std::to_string(dpi) + "dpi");

  EXPECT_EQ(ClientRect(menu), (LayoutRect{0, 0, g.ClientWidth(), g.ClientHeight()})) << "at " << dpi;
  for (int row = 0; row < kMenuRows; ++row) EXPECT_EQ(ChildRect(menu, RowId(row)), g.Row(row)) << "row " << row;
  EXPECT_EQ(ChildRect(menu, kSBtnUpId), g.SBtnUp());
  EXPECT_EQ(ChildRect(menu, kSpeedButtonEndId), g.SpeedButtonEnd());
  // Opened at the tray icon, it ends a caption bar's height of this DPI
  // short of the screen's right and bottom edges.
  const int32_t margin = platform::win32::SystemMetricForDpi(SM_CYCAPTION, dpi);
  const RECT frame = WindowRect(menu);
  EXPECT_EQ(frame.right, ::GetSystemMetrics(SM_CXSCREEN) - margin);
  EXPECT_EQ(frame.bottom, ::GetSystemMetrics(SM_CYSCREEN) - margin);

  // "バージョン情報", tapped in the middle of its scaled row.
  ASSERT_EQ(MenuRows(menu)[5], "バージョン情報");
  TapChild(menu, RowId(5));
  HWND about = FindProcessWindow(qpad.Id(), L"TAboutBox");
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(about); })) << "the row did not act";
  const AboutGeometry a(dpi);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const LayoutRect ok = a.OkButton();
  // The face outside the panel's bevel, beside the version text and above
  // the OK button, where nothing else is drawn.
  auto at = [dpi](POINT p) {
    const platform::Point scaled = platform::ScaleForDpi(platform::Point{p.x, p.y}, dpi);
    return POINT{scaled.x, scaled.y};
  };
  EXPECT_TRUE(
      WaitUntilDrawn(about, {{at({4, 4}), face}, {at({144 + 95, 48 + 6}), face}, {at({203 + 6, 76 - 6}), face}}));
  Screenshot("about-box-" + std::to_string(dpi) + "dpi");
  EXPECT_EQ(ClientRect(about), (LayoutRect{0, 0, a.ClientWidth(), a.ClientHeight()}));
  EXPECT_EQ(ChildRect(about, TAboutBox::kOKButtonId), ok);
  EXPECT_EQ(ChildRect(about, TAboutBox::kLabelVerId), a.LabelVer());
  EXPECT_EQ(WindowText(::GetDlgItem(about, TAboutBox::kLabelVerId)), QPAD_VERSION);
  // Centred on the screen.
  const RECT box = WindowRect(about);
  EXPECT_EQ(box.left, (::GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2);
  EXPECT_EQ(box.top, (::GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2);

  TapChild(about, TAboutBox::kOKButtonId);
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(about); })) << "OK did not act";
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(menu); }));
}

class ScaledMenuItems : public PanelE2eTest {
 protected:
  void SetUp() override {
    PanelE2eTest::SetUp();
    UseDataSet(kItemsDataSet);
  }
};

TEST_F(ScaledMenuItems, CategoryPagingAndRowsActWhereTheyAreDrawn) {
  const int32_t dpi = ScreenDpi();
  const MenuGeometry g(dpi);
  StartOverTarget();
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  Screenshot("phrase-page-" + std::to_string(dpi) + "dpi");
  EXPECT_EQ(ClientRect(menu), (LayoutRect{0, 0, g.ClientWidth(), g.ClientHeight()}));
  EXPECT_EQ(ChildRect(menu, CategoryButtonId(6)), g.CategoryButton(6));
  EXPECT_EQ(ChildRect(menu, RowId(15)), g.Row(15));
  const std::vector<std::string> phrases = MenuRows(menu);
  ASSERT_EQ(phrases[1], "二行の文");

  // Resting on a category button brings its hint in the menu's font.
  const RECT button = WindowRect(::GetDlgItem(menu, CategoryButtonId(kShortcutsButton)));
  pointer.Move({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  HWND hint = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (hint = FindVisibleProcessWindow(Qpad().Id(), TOOLTIPS_CLASSW)) != nullptr; }))
      << "no hint came";
  Screenshot("hint-" + std::to_string(dpi) + "dpi");
  EXPECT_GE(WindowRect(hint).bottom - WindowRect(hint).top, g.MenuFontHeight() + 2) << "the hint's text is clipped";

  // The phrases fill more than one page.
  TapChild(menu, kSBtnDnId);
  EXPECT_TRUE(WaitUntil([&] { return MenuRows(menu) != phrases; })) << "the next-page button did not act";
  TapChild(menu, kSBtnUpId);
  EXPECT_TRUE(WaitUntil([&] { return MenuRows(menu) == phrases; })) << "the previous-page button did not act";
  TapChild(menu, CategoryButtonId(kShortcutsButton));
  EXPECT_TRUE(WaitUntil([&] { return MenuRows(menu) != phrases; })) << "the category button did not act";
  TapChild(menu, CategoryButtonId(kPhrasesButton));
  ASSERT_TRUE(WaitUntil([&] { return MenuRows(menu) == phrases; }));

  TapChild(menu, RowId(1));
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
  EXPECT_TRUE(WaitUntil([&] { return EditText().find("一行目の文\r\n二行目の文") != std::string::npos; }))
      << "the row did not paste; the edit box holds: " << EditText();
}

}  // namespace
}  // namespace qpad::e2e
