// The quick-action menu as a user meets it: a tap in another program, M on
// the panel, then a row that pastes a phrase, types a shortcut, starts a
// program, operates the window or opens an address in it. The data set
// 'items' holds one menu of each kind and opens on the phrases.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "tests/e2e/panel_e2e_test.h"

namespace qpad::e2e {
namespace {

using resident::menu::kImagePtRect;
using resident::menu::kSBtnDnId;
using resident::menu::kSBtnUpId;
using resident::menu::kSpeedButtonEndId;
using resident::menu::RowId;
using target::kEditId;

constexpr char kTwoLinePhrase[] = "一行目の文\r\n二行目の文";

class MenuItems : public PanelE2eTest {
 protected:
  void SetUp() override {
    PanelE2eTest::SetUp();
    UseDataSet(kItemsDataSet);
  }
  static std::string FirstRowOf(HWND menu) { return MenuRows(menu)[0]; }

  // After a grab the left button stays down; however the test ends, it
  // comes up again at `at`.
  struct ReleaseAtEnd {
    PointerDriver& pointer;
    POINT& at;
    ~ReleaseAtEnd() {
      if (::GetAsyncKeyState(VK_LBUTTON) < 0) pointer.Release(at);
    }
  };
};

TEST_F(MenuItems, APhraseRowPastesIntoTheTappedWindowAndJoinsTheHistory) {
  StartOverTarget();
  ASSERT_TRUE(SetClipboardText("before"));
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(FirstRowOf(menu), "挨拶") << "the menu opens on MenuNo";
  Screenshot("phrase-page");

  TapChild(menu, RowId(1));
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
  EXPECT_TRUE(WaitUntil([&] { return EditText().find(kTwoLinePhrase) != std::string::npos; }))
      << "the edit box holds: " << EditText();
  EXPECT_EQ(ClipboardText(), kTwoLinePhrase);
  EXPECT_FALSE(PanelVisible());
  // Ctrl+V came with the keys' scan codes.
  const std::vector<TargetEvent> downs = Target().EventsOf("edit", "keydown");
  EXPECT_NE(std::find(downs.begin(), downs.end(), TargetEvent{"edit", "keydown", VK_CONTROL, 29}), downs.end());
  EXPECT_NE(std::find(downs.begin(), downs.end(), TargetEvent{"edit", "keydown", 'V', 47}), downs.end());

  // The next showing lists it in the history under the row's name.
  ASSERT_NE(OpenMenuOn(kHistoryButton), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return FirstRowOf(menu) == "二行の文"; })) << FirstRowOf(menu);
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(MenuItems, AShortcutRowSelectsAllThenCopies) {
  StartOverTarget();
  ASSERT_TRUE(SetClipboardText("before"));
  HWND menu = OpenMenuOn(kShortcutsButton);
  ASSERT_NE(menu, nullptr);
  // A selection of its own, in case the edit box takes no Ctrl+A: the copy
  // then still shows through the clipboard.
  ::SendMessageW(Target().Control(kEditId), EM_SETSEL, 0, 5);
  TapChild(menu, RowId(0));
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
  EXPECT_TRUE(WaitUntil([&] { return Target().EventsOf("edit", "keyup").size() >= 3; }));
  const std::vector<TargetEvent> keys = Target().Events();
  std::vector<std::string> strokes;
  for (const TargetEvent& e : keys)
    if (e.control == "edit" && (e.event == "keydown" || e.event == "keyup"))
      strokes.push_back(e.event + " " + std::to_string(e.a) + " " + std::to_string(e.b));
  // Each key with its scan code (the US and Japanese layouts agree on
  // these), up as well as down, as programs that read scan codes need.
  const std::vector<std::string> expected = {"keydown 17 29", "keydown 65 30", "keyup 65 30",
                                             "keydown 67 46", "keyup 67 46",   "keyup 17 29"};
  EXPECT_EQ(strokes, expected) << "Ctrl held over A, then C, released last";

  const std::string selected = SelectedEditText();
  EXPECT_FALSE(selected.empty());
  EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == selected; }))
      << "the clipboard holds: " << ClipboardText().value_or("(nothing)");
}

TEST_F(MenuItems, AProgramRowStartsTheProgram) {
  const std::filesystem::path program = Folder().PathOf("recorder.exe");
  PlaceStartRecorder(program);
  Folder().Write("Programs.csv", Sjis("Programs\r\n[#記録係#][F:]" + program.u8string() + "\r\n"));
  StartOverTarget();
  HWND menu = OpenMenuOn(kProgramsButton);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(FirstRowOf(menu), "記録係");
  TapChild(menu, RowId(0));
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
  std::optional<StartRecord> started;
  ASSERT_TRUE(WaitUntil([&] { return (started = ReadStartRecord(program)).has_value(); }));
  EXPECT_EQ(started->showCommand, SW_SHOW);
}

TEST_F(MenuItems, WindowOperationsMaximiseRestoreMinimiseAndClose) {
  StartOverTarget({RECT{100, 80, 700, 500}});
  const HWND window = Target().Window();
  struct Case {
    int row;
    const char* name;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {1, "maximise", [&] { return ::IsZoomed(window) != FALSE; }},
      {2, "restore", [&] { return !::IsZoomed(window) && WindowRect(window).right == 700; }},
      {0, "minimise", [&] { return ::IsIconic(window) != FALSE; }},
  };
  for (const Case& c : cases) {
    HWND menu = OpenMenuOn(kWindowOpsButton);
    ASSERT_NE(menu, nullptr) << c.name;
    if (c.row == 1) Screenshot("window-operations-page");
    TapChild(menu, RowId(c.row));
    EXPECT_TRUE(WaitUntilMenuClosed(menu)) << c.name;
    EXPECT_TRUE(WaitUntil(c.done)) << c.name;
  }

  // Back on the screen, "アプリケーションの終了" closes it.
  ::ShowWindow(window, SW_RESTORE);
  ASSERT_TRUE(WaitUntil([&] { return !::IsIconic(window); }));
  HWND menu = OpenMenuOn(kWindowOpsButton);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, RowId(3));
  EXPECT_TRUE(WaitUntil([&] { return !Target().Process().Alive(); })) << "the target was not closed";
  EXPECT_TRUE(Qpad().Alive());
}

TEST_F(MenuItems, GrabbingTheTitleBarLeavesTheButtonDownUntilTheUserReleasesIt) {
  StartOverTarget({RECT{100, 80, 700, 500}});
  const HWND window = Target().Window();
  HWND menu = OpenMenuOn(kWindowOpsButton);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, RowId(4));
  POINT grabbed{};
  ReleaseAtEnd releaseAtEnd{pointer, grabbed};

  ASSERT_TRUE(WaitUntil([] { return ::GetAsyncKeyState(VK_LBUTTON) < 0; })) << "the button is not down";
  ::GetCursorPos(&grabbed);
  DWORD_PTR hit = 0;
  ::SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(grabbed.x, grabbed.y), SMTO_ABORTIFHUNG, 5000, &hit);
  EXPECT_EQ(hit, static_cast<DWORD_PTR>(HTCAPTION)) << "the button went down off the title bar";
  EXPECT_TRUE(HoldsFor([] { return ::GetAsyncKeyState(VK_LBUTTON) < 0; }, std::chrono::milliseconds(1000)))
      << "the button came up by itself";

  // The user drags the window by it and lets go.
  const RECT before = WindowRect(window);
  grabbed = {grabbed.x + 60, grabbed.y + 40};
  pointer.Move(grabbed);
  pointer.Release(grabbed);
  // The frame may round the drag by a pixel or two.
  EXPECT_TRUE(WaitUntil([&] { return std::abs(WindowRect(window).left - (before.left + 60)) <= 4; }))
      << "the window is at " << WindowRect(window).left << ", was at " << before.left;
}

TEST_F(MenuItems, GrabbingTheLowerRightCornerUnderTheMenuResizesTheTarget) {
  // A small target: the menu, opened from its edit box, lies over its
  // lower-right corner, where operation 7 presses.
  StartOverTarget({RECT{100, 80, 300, 300}});
  const HWND window = Target().Window();
  const RECT before = WindowRect(window);
  const POINT corner = {before.right - 2, before.bottom - 2};
  HWND menu = OpenMenuOn(kWindowOpsButton);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(WindowCovers(menu, corner)) << "the menu does not cover the corner; the test shows nothing";
  Screenshot("menu-over-the-corner");
  TapChild(menu, RowId(6));
  POINT grabbed{};
  ReleaseAtEnd releaseAtEnd{pointer, grabbed};

  EXPECT_TRUE(WaitUntilMenuClosed(menu));
  ASSERT_TRUE(WaitUntil([] { return ::GetAsyncKeyState(VK_LBUTTON) < 0; })) << "the button is not down";
  ASSERT_TRUE(WaitUntil([&] {
    ::GetCursorPos(&grabbed);
    return grabbed.x == corner.x && grabbed.y == corner.y;
  })) << "the button went down at "
      << grabbed.x << "," << grabbed.y;
  EXPECT_EQ(::GetAncestor(::WindowFromPoint(grabbed), GA_ROOT), window) << "the corner is not the target's";

  // The user drags the corner out and lets go: the target grows.
  grabbed = {grabbed.x + 60, grabbed.y + 40};
  pointer.Move(grabbed);
  pointer.Release(grabbed);
  EXPECT_TRUE(WaitUntil([&] {
    const RECT now = WindowRect(window);
    return std::abs(now.right - (before.right + 60)) <= 4 && std::abs(now.bottom - (before.bottom + 40)) <= 4;
  })) << "the target is "
      << WindowRect(window).right << "," << WindowRect(window).bottom << ", was " << before.right << ","
      << before.bottom;
  EXPECT_EQ(WindowRect(window).left, before.left);
  EXPECT_EQ(WindowRect(window).top, before.top);
}

TEST_F(MenuItems, AMaximisedWindowIsNotGrabbedAndQpadSaysWhy) {
  StartOverTarget({RECT{100, 80, 700, 500}});
  const HWND window = Target().Window();
  ::ShowWindow(window, SW_MAXIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(window) != FALSE; }));
  HWND menu = OpenMenuOn(kWindowOpsButton);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, RowId(6));  // the lower-right corner: on the taskbar's corner
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = FindMessageBox(Qpad().Id())) != nullptr; }));
  EXPECT_EQ(MessageBoxText(box),
            "最大化されているウィンドウはつかめません。\r\n"
            "「Windowの大きさを元に戻す」で戻してからお使いください。");
  EXPECT_FALSE(::GetAsyncKeyState(VK_LBUTTON) < 0) << "a button went down";
  Screenshot("maximised-refused");
  PressOk(box);
  // Refused before anything was done, the menu stays for another choice.
  EXPECT_TRUE(HoldsFor([&] { return IsVisible(menu); }, std::chrono::milliseconds(500)));
  EXPECT_TRUE(::IsZoomed(window));
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(MenuItems, AWebAddressRowAsksTheShellToOpenIt) {
  // The shell opens whatever the address names; a program file it starts,
  // so the recorder tells what the shell was asked to open and how.
  const std::filesystem::path page = Folder().PathOf("page.exe");
  PlaceStartRecorder(page);
  Folder().Write("WebPages.csv", Sjis("WebPages\r\n[#記録係のページ#][I:]" + page.u8string() + "\r\n"));
  StartOverTarget();
  HWND menu = OpenMenuOn(kWebPagesButton);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, RowId(0));
  std::optional<StartRecord> started;
  ASSERT_TRUE(WaitUntil([&] { return (started = ReadStartRecord(page)).has_value(); }));
  EXPECT_EQ(started->showCommand, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(MenuItems, ReopensOnTheCategoryUsedLastAndSavesItAtExit) {
  StartOverTarget();
  HWND menu = OpenMenuOn(kShortcutsButton);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(FirstRowOf(menu), "すべて選択してコピー");
  TapChild(menu, kSpeedButtonEndId);
  ASSERT_TRUE(WaitUntilMenuClosed(menu));

  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_EQ(FirstRowOf(menu), "すべて選択してコピー");
  TapChild(menu, kSpeedButtonEndId);
  ASSERT_TRUE(WaitUntilMenuClosed(menu));
  CloseQpad(Qpad());
  EXPECT_EQ(SettingsValue("SBTIMESET", "MenuNo"), "3");
}

TEST_F(MenuItems, PagesByButtonsAndWheelNeverPastTheLastItem) {
  StartOverTarget();
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  auto firstRowBecomes = [&](const std::string& text) { return WaitUntil([&] { return FirstRowOf(menu) == text; }); };
  const RECT rows = WindowRect(::GetDlgItem(menu, RowId(5)));
  const POINT overRows{(rows.left + rows.right) / 2, (rows.top + rows.bottom) / 2};

  TapChild(menu, kSBtnDnId);
  EXPECT_TRUE(firstRowBecomes("定型文17"));
  EXPECT_EQ(MenuRows(menu)[4], "") << "twenty phrases: the second page holds four";
  TapChild(menu, kSBtnDnId);
  EXPECT_TRUE(HoldsFor([&] { return FirstRowOf(menu) == "定型文17"; }, std::chrono::milliseconds(500)))
      << "paged past the last item";
  TapChild(menu, kSBtnUpId);
  EXPECT_TRUE(firstRowBecomes("挨拶"));

  pointer.Wheel(overRows, -WHEEL_DELTA);
  EXPECT_TRUE(firstRowBecomes("定型文17")) << "a notch towards the user pages on";
  pointer.Wheel(overRows, WHEEL_DELTA);
  EXPECT_TRUE(firstRowBecomes("挨拶")) << "a notch away pages back";
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(MenuItems, TheHandleDragsTheWindowWhileARowOrABlankRowNeverDoes) {
  StartOverTarget();
  HWND menu = OpenMenuOn(kShortcutsButton);
  ASSERT_NE(menu, nullptr);
  const POINT shift{-40, 30};
  // The pen is lifted once the window has followed it, as a hand would: the
  // window reads the pointer at its own pace.
  auto drag = [&](POINT from, bool follows) {
    const RECT start = WindowRect(menu);
    pointer.Press(from);
    pointer.Move({from.x + shift.x / 2, from.y + shift.y / 2});
    pointer.Move({from.x + shift.x, from.y + shift.y});
    if (follows) WaitUntil([&] { return WindowRect(menu).left == start.left + shift.x; });
    pointer.Release({from.x + shift.x, from.y + shift.y});
  };
  auto centreOf = [&](int id) {
    const RECT r = WindowRect(::GetDlgItem(menu, id));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };

  RECT before = WindowRect(menu);
  POINT handle{0, 0};
  ::ClientToScreen(menu, &handle);
  drag({handle.x + kImagePtRect.x + kImagePtRect.width / 2, handle.y + kImagePtRect.y + kImagePtRect.height / 2}, true);
  EXPECT_TRUE(WaitUntil([&] { return WindowRect(menu).left == before.left + shift.x; })) << "the handle did not drag";

  // A drag that starts on a blank row neither moves the window nor closes
  // it, and a press dragged off a filled row runs nothing.
  before = WindowRect(menu);
  drag(centreOf(RowId(9)), false);
  drag(centreOf(RowId(0)), false);
  EXPECT_TRUE(HoldsFor([&] { return IsVisible(menu) && WindowRect(menu).left == before.left; },
                       std::chrono::milliseconds(1000)));
  EXPECT_EQ(WindowRect(menu).top, before.top);

  TapChild(menu, RowId(9));
  EXPECT_TRUE(HoldsFor([&] { return IsVisible(menu); }, std::chrono::milliseconds(1000)))
      << "a tap on a blank row closed the menu";
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(MenuItems, AClipboardHeldByAnotherProgramGivesTheMessageAndNoKeystroke) {
  StartOverTarget();
  const std::string textBefore = EditText();
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ClipboardHold busy;
  ASSERT_TRUE(busy.Held());
  TapChild(menu, RowId(0));
  const MessageBoxSeen seen = AnswerMessageBox(Qpad());
  EXPECT_EQ(seen.caption, "Quillpad");
  EXPECT_NE(seen.text.find("クリップボードを他のプログラムが使用しているため"), std::string::npos) << seen.text;
  busy.Release();
  EXPECT_TRUE(IsVisible(menu)) << "the menu stays open";
  EXPECT_TRUE(Target().EventsOf("edit", "keydown").empty()) << "a key was sent";
  EXPECT_EQ(EditText(), textBefore);
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

}  // namespace
}  // namespace qpad::e2e
