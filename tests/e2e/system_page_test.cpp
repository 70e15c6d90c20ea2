// The tray icon opens the menu window on its system page: switching the
// assistant off and on, the display mode, the settings editor, the reload,
// the version box, the help hint and the exit.
#include <chrono>
#include <functional>

#include "resident/UAbout.h"
#include "tests/e2e/qpad_e2e_test.h"

#include <shellapi.h>

namespace qpad::e2e {
namespace {

using resident::TAboutBox;
using resident::menu::kMenuClientHeight;
using resident::menu::kMenuClientWidth;
using resident::menu::kSBtnDnId;
using resident::menu::kSBtnUpId;
using resident::menu::kSpeedButtonEndId;
using resident::menu::RowId;

const std::vector<std::string> kRowsOnInClickMode = {"無効に切換え",
                                                     "",
                                                     "ウェイトＯＮ表示を有効",
                                                     "細かい設定をする",
                                                     "設定をリフレッシュ",
                                                     "バージョン情報",
                                                     "",
                                                     "ヘルプ",
                                                     "終了する",
                                                     "",
                                                     "",
                                                     "",
                                                     "現在は 有効でクリックＯＮ表示",
                                                     "",
                                                     "",
                                                     ""};

class SystemPage : public QpadE2eTest {
 protected:
  // Opens the page, taps `row` and waits until the menu has closed.
  void TapRow(const ChildProcess& qpad, int row) {
    HWND menu = OpenSystemPage(qpad);
    ASSERT_NE(menu, nullptr) << "the system page did not open";
    TapChild(menu, RowId(row));
  }
  void ExpectMenuCloses(const ChildProcess& qpad) {
    EXPECT_TRUE(WaitUntil([&] { return !IsVisible(MenuWindowOf(qpad)); })) << "the menu stayed open";
  }
  void SetInFile(const std::string& key, const std::string& value) {
    Folder().Write("Qpad.ini", WithIniValue(Folder().Read("Qpad.ini"), "SBTIMESET", key, value));
  }
};

TEST_F(SystemPage, TrayClickOpensItAtThePointerKeptOnTheScreen) {
  ChildProcess& qpad = StartRunningQpad();
  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  Screenshot("system-page");

  // The icon is in the bottom-right corner: the window ends a caption bar's
  // height short of the right and the bottom edge.
  const int margin = ::GetSystemMetrics(SM_CYCAPTION);
  RECT rect = WindowRect(menu);
  EXPECT_EQ(rect.right, ::GetSystemMetrics(SM_CXSCREEN) - margin);
  EXPECT_EQ(rect.bottom, ::GetSystemMetrics(SM_CYSCREEN) - margin);
  RECT client{};
  ::GetClientRect(menu, &client);
  EXPECT_EQ(client.right, kMenuClientWidth);
  EXPECT_EQ(client.bottom, kMenuClientHeight);
  EXPECT_TRUE(HasExStyle(menu, WS_EX_TOPMOST));
  EXPECT_EQ(MenuRows(menu), kRowsOnInClickMode);

  TapChild(menu, kSpeedButtonEndId);
  ExpectMenuCloses(qpad);
}

TEST_F(SystemPage, SwitchedOffThePointerIsIgnoredUntilSwitchedOnAgain) {
  ChildProcess& qpad = StartRunningQpad();
  TapRow(qpad, 0);
  MessageBoxSeen confirmation = AnswerMessageBox(qpad);
  EXPECT_EQ(confirmation.caption, "Quillpad");
  EXPECT_EQ(confirmation.text, "設定を変更しました。\r\n無効でクリックＯＮ表示\r\nです。");
  ExpectMenuCloses(qpad);

  // A tap brings no panel there (it would come after the display delay of
  // 1 s). The tap on the row, made while still switched on, may show it at
  // the row: the pointer logic goes on while the system page is open.
  HWND panel = MainWindowOf(qpad);
  const POINT tap{300, 300};
  auto panelAtTap = [&] {
    const RECT r = WindowRect(panel);
    return IsVisible(panel) && r.left - 1 <= tap.x && tap.x <= r.right && r.top - 1 <= tap.y && tap.y <= r.bottom;
  };
  pointer.Tap(tap);
  EXPECT_TRUE(HoldsFor([&] { return !panelAtTap(); }, std::chrono::milliseconds(2500)))
      << "the panel came while switched off";

  // Switched off, every hook code is ignored: a reload request writes
  // nothing. The tray click after it is handled after it.
  SetInFile("WaitTimeFlg", "1");
  ASSERT_TRUE(PostHookCode(3));
  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(SettingsValue("SBTIMESET", "WaitTimeFlg"), "1") << "a code was handled while switched off";
  std::vector<std::string> rows = MenuRows(menu);
  EXPECT_EQ(rows[0], "有効に切換え");
  EXPECT_EQ(rows[12], "現在は 無効でクリックＯＮ表示");

  TapChild(menu, RowId(0));
  EXPECT_EQ(AnswerMessageBox(qpad).text, "設定を変更しました。\r\n有効でクリックＯＮ表示\r\nです。");
  ExpectMenuCloses(qpad);
  ASSERT_TRUE(PostHookCode(3));
  EXPECT_TRUE(WaitUntil([&] { return SettingsValue("SBTIMESET", "WaitTimeFlg") == "0"; }))
      << "switched on again, the reload request was not handled";
  pointer.Tap(tap);
  EXPECT_TRUE(WaitUntil(panelAtTap)) << "switched on again, a tap brought no panel";
}

TEST_F(SystemPage, ModeSwitchConfirmsWhileOpenThenNamesTheNewModeOnceClosed) {
  ChildProcess& qpad = StartRunningQpad();
  struct Switch {
    int row;
    std::string confirmation;
    std::string switchedTo;
    std::vector<std::pair<int, std::string>> rowsAfter;  // row, text
  };
  const Switch switches[] = {
      {2,
       "設定を変更しました。\r\n有効でウェイトＯＮ表示\r\nです。",
       "ウェイトＯＮ表示に変更しました",
       {{1, "クリックＯＮ表示を有効"}, {2, ""}, {12, "現在は 有効でウェイトＯＮ表示"}}},
      {1,
       "設定を変更しました。\r\n有効でクリックＯＮ表示\r\nです。",
       "クリックＯＮ表示に変更しました",
       {{1, ""}, {2, "ウェイトＯＮ表示を有効"}, {12, "現在は 有効でクリックＯＮ表示"}}},
  };
  for (const Switch& s : switches) {
    TapRow(qpad, s.row);
    EXPECT_EQ(AnswerMessageBox(qpad).text, s.confirmation);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindMessageBox(qpad.Id())) != nullptr; }));
    EXPECT_FALSE(IsVisible(MenuWindowOf(qpad))) << "the second message comes once the menu has closed";
    EXPECT_EQ(MessageBoxText(box), s.switchedTo);
    PressOk(box);
    ASSERT_TRUE(WaitUntil([&] { return FindMessageBox(qpad.Id()) == nullptr; }));

    HWND menu = OpenSystemPage(qpad);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> rows = MenuRows(menu);
    for (const auto& [row, text] : s.rowsAfter) EXPECT_EQ(rows[row], text) << "row " << row;
    TapChild(menu, kSpeedButtonEndId);
    ExpectMenuCloses(qpad);
  }
}

TEST_F(SystemPage, RefreshKeepsTheModeAndEnableStateChosenHere) {
  ChildProcess& qpad = StartRunningQpad();
  TapRow(qpad, 2);  // wait-ON display
  AnswerMessageBox(qpad);
  AnswerMessageBox(qpad);
  TapRow(qpad, 0);  // off
  AnswerMessageBox(qpad);
  ExpectMenuCloses(qpad);

  SetInFile("WaitTimeFlg", "0");
  SetInFile("Hook_ON", "1");
  TapRow(qpad, 4);
  ExpectMenuCloses(qpad);
  EXPECT_TRUE(WaitUntil([&] {
    return SettingsValue("SBTIMESET", "WaitTimeFlg") == "1" && SettingsValue("SBTIMESET", "Hook_ON") == "0";
  })) << "the reload did not write the run-time values first";
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);

  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(MenuRows(menu)[12], "現在は 無効でウェイトＯＮ表示");
}

TEST_F(SystemPage, DetailedSettingsStartsTheEditorFromAFolderWithABlank) {
  UseDataSet(kBasicDataSet, "Quill pad");
  const std::filesystem::path editor = Folder().PathOf("Qpad_Set.exe");
  PlaceStartRecorder(editor);
  // What the folder's path up to its blank names: started only if the
  // editor's path were taken apart at the blank.
  const std::filesystem::path decoy = Folder().Path().parent_path() / "Quill.exe";
  PlaceStartRecorder(decoy);

  ChildProcess& qpad = StartRunningQpad();
  TapRow(qpad, 3);
  ExpectMenuCloses(qpad);
  std::optional<StartRecord> started;
  ASSERT_TRUE(WaitUntil([&] { return (started = ReadStartRecord(editor)).has_value(); }))
      << "the settings editor was not started";
  EXPECT_EQ(started->file, editor.u8string());
  EXPECT_EQ(started->commandLine, "\"" + editor.u8string() + "\"") << "no arguments";
  EXPECT_EQ(started->showCommand, SW_SHOW);
  EXPECT_FALSE(ReadStartRecord(decoy).has_value());
  EXPECT_TRUE(qpad.Alive());
}

TEST_F(SystemPage, VersionShowsTheBuildsVersion) {
  ChildProcess& qpad = StartRunningQpad();
  TapRow(qpad, 5);
  HWND about = FindProcessWindow(qpad.Id(), L"TAboutBox");
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(about); }));
  // The dialog's face between the panel's bevel and its edge, beside the
  // version text, and just left of the OK button (whose own face is the
  // visual style's, not the dialog's, with common controls 6).
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  EXPECT_TRUE(WaitUntilDrawn(about, {{{4, 4}, face}, {{144 + 95, 48 + 6}, face}, {{203 - 3, 76 + 12}, face}}));
  Screenshot("about-box");
  EXPECT_EQ(WindowText(about), "Quillpad バージョン情報");
  EXPECT_EQ(WindowText(::GetDlgItem(about, TAboutBox::kLabelVerId)), QPAD_VERSION);
  EXPECT_TRUE(IsVisible(MenuWindowOf(qpad))) << "the menu waits behind the box";

  TapChild(about, TAboutBox::kOKButtonId);
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(about); }));
  ExpectMenuCloses(qpad);
}

TEST_F(SystemPage, ExitEndsTheProgramAndWritesTheExitKeys) {
  ChildProcess& qpad = StartRunningQpad();
  for (auto [key, value] : {std::pair{"WaitTimeFlg", "1"}, {"Hook_ON", "0"}, {"MenuNo", "5"}, {"iBast16", "12"}})
    SetInFile(key, value);
  TapRow(qpad, 8);
  ASSERT_TRUE(qpad.WaitForExit()) << "Qpad did not end";
  EXPECT_EQ(qpad.ExitCode(), 0u);
  EXPECT_EQ(SettingsValue("SBTIMESET", "WaitTimeFlg"), "0");
  EXPECT_EQ(SettingsValue("SBTIMESET", "Hook_ON"), "1");
  EXPECT_EQ(SettingsValue("SBTIMESET", "MenuNo"), "2");
  EXPECT_EQ(SettingsValue("SBTIMESET", "iBast16"), "3");
}

TEST_F(SystemPage, TheIconComesBackWhenTheTaskbarIsMadeAnew) {
  ChildProcess& qpad = StartRunningQpad();
  HWND main = MainWindowOf(qpad);
  // Qpad's icon (a modify that changes nothing finds it or not).
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = main;
  icon.uID = 1;
  const std::function<bool()> iconThere = [&] { return ::Shell_NotifyIconW(NIM_MODIFY, &icon) != FALSE; };
  ASSERT_TRUE(iconThere());
  // Gone, as with a taskbar that has been made anew.
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &icon));
  ASSERT_FALSE(iconThere());

  ::PostMessageW(main, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  ASSERT_TRUE(WaitUntil(iconThere)) << "the icon did not come back";
  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr) << "the icon does not open the page";
  TapChild(menu, kSpeedButtonEndId);
  ExpectMenuCloses(qpad);
}

TEST_F(SystemPage, ABlankRowLeavesItOpen) {
  ChildProcess& qpad = StartRunningQpad();
  TapRow(qpad, 9);
  // Had the blank row closed the menu, this tap would miss the help row.
  TapChild(MenuWindowOf(qpad), RowId(7));
  MessageBoxSeen help = AnswerMessageBox(qpad);
  ASSERT_TRUE(help.shown) << "the menu closed on the blank row";
  EXPECT_EQ(help.text, "ヘルプをご覧になる場合は、スタートメニューから、\r\n[Quillpad]→[マニュアル]から、ご覧ください");
  ExpectMenuCloses(qpad);
}

TEST_F(SystemPage, PagingLeavesTheSystemRowsAsTheyAre) {
  ChildProcess& qpad = StartRunningQpad();
  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, kSBtnDnId);
  TapChild(menu, kSBtnUpId);
  RECT rect = WindowRect(::GetDlgItem(menu, RowId(10)));
  pointer.Wheel({rect.left + 50, rect.top + 5}, -120);
  pointer.Wheel({rect.left + 50, rect.top + 5}, 120);
  // The version row opens its box only after the taps and turns before it
  // have been handled; the rows are read then.
  TapChild(menu, RowId(5));
  HWND about = FindProcessWindow(qpad.Id(), L"TAboutBox");
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(about); })) << "the version row was gone";
  EXPECT_EQ(MenuRows(menu), kRowsOnInClickMode);
  TapChild(about, TAboutBox::kOKButtonId);
  ExpectMenuCloses(qpad);
}

TEST_F(SystemPage, HookCodesAreHandledWhileItIsOpen) {
  ChildProcess& qpad = StartRunningQpad();
  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  SetInFile("WaitTimeFlg", "1");
  ASSERT_TRUE(PostHookCode(3));
  EXPECT_TRUE(WaitUntil([&] { return SettingsValue("SBTIMESET", "WaitTimeFlg") == "0"; }))
      << "the reload request waited for the menu";
  EXPECT_TRUE(IsVisible(menu));
}

// A stay-on-top window of another program (this test), activated by the user.
class OtherTopmostWindow {
 public:
  OtherTopmostWindow() {
    window_ = ::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"other", WS_POPUP | WS_VISIBLE | WS_BORDER, 700, 300, 300,
                                300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  ~OtherTopmostWindow() { ::DestroyWindow(window_); }
  HWND Handle() const { return window_; }

 private:
  HWND window_;
};

// Whether `upper` lies above `lower` in the order of the desktop's windows.
bool Above(HWND upper, HWND lower) {
  for (HWND w = ::GetWindow(lower, GW_HWNDPREV); w; w = ::GetWindow(w, GW_HWNDPREV))
    if (w == upper) return true;
  return false;
}

TEST_F(SystemPage, StaysAboveOtherStayOnTopWindowsWhenAnotherProgramIsActivated) {
  ChildProcess& qpad = StartRunningQpad();
  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  OtherTopmostWindow other;
  ASSERT_NE(other.Handle(), nullptr);
  // The other window overlaps the menu; the user clicks into it.
  RECT overlap = WindowRect(other.Handle());
  pointer.Tap({overlap.left + 20, overlap.top + 20});
  EXPECT_TRUE(WaitUntil([&] { return Above(menu, other.Handle()); }))
      << "the menu fell behind another stay-on-top window";
  EXPECT_TRUE(IsVisible(menu)) << "the menu stays open";
}

}  // namespace
}  // namespace qpad::e2e
