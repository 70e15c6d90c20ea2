// The pictures of the programs that the user manual shows, taken on the
// shipped data set and written under fixed names into the build tree's
// manual-pictures folder, from where the release packaging copies them
// beside the manual. Each picture is taken only once the window shows
// what the manual says about it.
#include <functional>

#include "resident/UAbout.h"
#include "resident/menu/system_page.h"
#include "tests/e2e/editor_e2e_test.h"
#include "tests/e2e/panel_e2e_test.h"
#include "tests/e2e/support/bench_paths.h"

namespace qpad::e2e {
namespace {

using resident::menu::kRowToggle;
using resident::menu::kRowVersion;
using resident::menu::kSpeedButtonEndId;
using resident::menu::RowId;

RECT Union(const RECT& a, const RECT& b) {
  RECT both{};
  ::UnionRect(&both, &a, &b);
  return both;
}

// Writes <manual-pictures>/<name>.png from the screen area `area`, once
// every window in `windows` has painted itself, enlarged `scale` times.
void SavePicture(const std::string& name, const RECT& area, std::initializer_list<HWND> windows, int scale = 1) {
  // Painting another thread's window now sends it WM_PAINT and waits.
  for (HWND window : windows)
    if (window) ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(SaveScreenArea(ManualPicturesFolder() / platform::Utf8ToWide(name + ".png"), area, scale))
      << "no picture " << name;
}

// The pointer goes where it neither covers nor highlights what is pictured.
constexpr POINT kOutOfTheWay{1000, 8};

class ManualPicturesOfTheEditor : public EditorE2eTest {
 protected:
  void SetUp() override { UseDataSet(kShippedDataSet); }

  void CloseItemEditor() {
    TapSub(ids::SBtn_Cansel);
    ASSERT_TRUE(WaitUntil([&] { return !ItemEditorOpen(); })) << "the item editor stayed open";
  }
};

TEST_F(ManualPicturesOfTheEditor, SettingsWindowNarrowAndWide) {
  ChildProcess& editor = StartEditor();
  ASSERT_FALSE(ListRows().empty()) << "the shipped phrases are not listed";
  pointer.Move(kOutOfTheWay);
  SavePicture("editor-items", WindowRect(MainForm()), {MainForm()});

  TapMain(ids::SBtn_Kakutyou);
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(Main(ids::SBtn_Kakutyou)); })) << "the window did not widen";
  ASSERT_TRUE(IsVisible(Main(ids::Image1))) << "no explanatory picture on the timing page";
  pointer.Move(kOutOfTheWay);
  SavePicture("editor-timing", WindowRect(MainForm()), {MainForm()});
  EndEditor(editor);
}

TEST_F(ManualPicturesOfTheEditor, ItemEditorPageOfEveryKind) {
  ChildProcess& editor = StartEditor();
  struct Page {
    const char* picture;
    int categoryButton;
    int page;
    std::function<void()> fill;
  };
  const Page pages[] = {
      {"item-text", ids::SpeedButton1, ids::Panel_Moji,
       [&] {
         SetText(Sub(ids::Edit_Name), "ごあいさつ");
         SetText(Sub(ids::Memo), "いつもお世話になっております。\r\n今後ともよろしくお願いいたします。");
       }},
      {"item-shortcut", ids::SpeedButton3, ids::Panel_SKey,
       [&] {
         SetText(Sub(ids::Edit_Name), "コピー (Ctrl+C)");
         Tap(Sub(ids::Edit_keyIn));
         PressKey('C', {VK_CONTROL});
         ASSERT_TRUE(WaitUntil([&] { return WindowText(Sub(ids::Label_Skey)) == "Key=67: Ctrl "; }))
             << WindowText(Sub(ids::Label_Skey));
       }},
      {"item-program", ids::SpeedButton4, ids::Panel_App,
       [&] {
         SetText(Sub(ids::Edit_Name), "メモ帳");
         SetText(Sub(ids::Edit_AppName), "C:\\Windows\\System32\\notepad.exe");
       }},
      {"item-operation", ids::SpeedButton5, ids::Panel_Ope,
       [&] {
         TapSub(ids::SBtn_Ws + 4);
         ASSERT_TRUE(WaitUntil([&] { return WindowText(Sub(ids::Edit_Name)) == "タイトルバーをつかんで移動"; }));
       }},
      {"item-web", ids::SpeedButton6, ids::Panel_INet,
       [&] {
         SetText(Sub(ids::Edit_Name), "Quillpad");
         SetText(Sub(ids::Edit_Url), "https://www.example.com/quillpad/");
       }},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.picture);
    SelectCategory(page.categoryButton);
    OpenItemEditor(ids::SpeedButton2);
    ASSERT_TRUE(IsVisible(Sub(page.page))) << "not the page of the category";
    page.fill();
    pointer.Move(kOutOfTheWay);
    SavePicture(page.picture, WindowRect(SubForm()), {SubForm()});
    CloseItemEditor();
  }
  EndEditor(editor);
}

TEST_F(ManualPicturesOfTheEditor, RefusalOverTheItemEditor) {
  ChildProcess& editor = StartEditor();
  SelectCategory(ids::SpeedButton4);
  OpenItemEditor(ids::SpeedButton2);
  SetText(Sub(ids::Edit_AppName), "C:\\Windows\\System32\\notepad.exe");
  TapSub(ids::SBtn_Set);
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = FindMessageBox(editor.Id())) != nullptr; })) << "no refusal";
  ASSERT_EQ(MessageBoxText(box), "登録名称を記入してください（必須）");
  pointer.Move(kOutOfTheWay);
  SavePicture("refusal", Union(WindowRect(SubForm()), WindowRect(box)), {SubForm(), box});
  PressOk(box);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box); }));
  CloseItemEditor();
  EndEditor(editor);
}

class ManualPicturesOfQpad : public QpadE2eTest {
 protected:
  void SetUp() override { UseDataSet(kShippedDataSet); }

  // Answers Qpad's message boxes until the one with `text`, pictures that
  // one and answers it too.
  void PictureMessage(const ChildProcess& qpad, const std::string& text, const std::string& picture) {
    for (int boxes = 0; boxes < 5; ++boxes) {
      HWND box = nullptr;
      ASSERT_TRUE(WaitUntil([&] { return (box = FindMessageBox(qpad.Id())) != nullptr; }))
          << "no message \"" << text << "\"";
      if (MessageBoxText(box) == text) {
        pointer.Move(kOutOfTheWay);
        SavePicture(picture, WindowRect(box), {box});
        PressOk(box);
        return;
      }
      PressOk(box);
      WaitUntil([&] { return !::IsWindow(box); });
    }
    ADD_FAILURE() << "no message \"" << text << "\"";
  }
};

TEST_F(ManualPicturesOfQpad, SecondCopyRefused) {
  StartRunningQpad();
  ChildProcess& second = StartQpad();
  PictureMessage(second, "２重起動はできません", "second-copy");
  EXPECT_TRUE(second.WaitForExit());
}

TEST_F(ManualPicturesOfQpad, TrayIconSystemPageAndVersion) {
  ChildProcess& qpad = StartRunningQpad();
  // The right end of the taskbar with Qpad's icon first in the
  // notification area, three times as large.
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  pointer.Move(kOutOfTheWay);
  SavePicture("tray-icon", RECT{width - 64, height - 22, width, height}, {}, 3);

  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr) << "the system page did not open";
  ASSERT_EQ(MenuRows(menu)[kRowToggle], "無効に切換え");
  pointer.Move(kOutOfTheWay);
  SavePicture("system-page", WindowRect(menu), {menu});

  TapChild(menu, RowId(kRowVersion));
  HWND about = FindProcessWindow(qpad.Id(), L"TAboutBox");
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(about); })) << "no version box";
  ASSERT_TRUE(WaitUntilDrawn(about, {{{4, 4}, ::GetSysColor(COLOR_BTNFACE)}}));
  ASSERT_EQ(WindowText(::GetDlgItem(about, resident::TAboutBox::kLabelVerId)), QPAD_VERSION);
  pointer.Move(kOutOfTheWay);
  SavePicture("about", WindowRect(about), {about});
  TapChild(about, resident::TAboutBox::kOKButtonId);
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(menu); }));
}

TEST_F(ManualPicturesOfQpad, StartUpError) {
  Folder().Remove("Qpad.ini");
  ChildProcess& qpad = StartQpad();
  PictureMessage(qpad, "起動時にエラーが発生しました。", "startup-error");
  EXPECT_TRUE(qpad.WaitForExit());
}

// Qpad on the shipped data over a window of notes, as a user meets it.
class ManualPicturesOfThePanel : public PanelE2eTest {
 protected:
  void SetUp() override { UseDataSet(kShippedDataSet); }

  // Starts the notes and Qpad over them, taps on the text and waits until
  // the panel shows there, painted.
  void TapOnTheNotes() {
    // A display long enough for the pictures to settle; the pointer stays
    // on the tapped place, which the panel's corner touches, so it stays too.
    Folder().Write("Qpad.ini", WithIniValue(Folder().Read("Qpad.ini"), "SBTIMESET", "SbUnTime", "200"));
    StartOverTarget({RECT{40, 40, 680, 480}});
    ASSERT_TRUE(::SetWindowTextW(Target().Window(), L"打ち合わせメモ"));
    ASSERT_TRUE(::SetWindowTextW(Target().Control(target::kEditId),
                                 L"来週の打ち合わせについて\r\n\r\n日時：12月18日（金）14時から\r\n"
                                 L"場所：3階 第2会議室\r\n議題：新しい画面の案、日程の見直し\r\n\r\n"
                                 L"資料は前日までにお送りします。\r\nご都合の悪い方はお知らせください。"));
    const POINT onTheText{300, 250};  // away from the screen's edges
    ASSERT_TRUE(TapAndWaitForPanel(onTheText)) << "no panel on the screen after the tap";
  }
};

TEST_F(ManualPicturesOfThePanel, PanelOverAWindow) {
  TapOnTheNotes();
  // The window's caption and its text box, where the panel works.
  const RECT window = WindowRect(Target().Window());
  const RECT text = Target().ControlRect(target::kEditId);
  SavePicture("panel", RECT{window.left, window.top, text.right + 4, text.bottom + 4}, {Panel()});
  EXPECT_TRUE(PanelVisible() && WaitUntilPanelPainted()) << "the panel went before its picture was taken";
}

TEST_F(ManualPicturesOfThePanel, ItemPageOpenedByM) {
  // The shipped settings open the menu on the registered phrases.
  ASSERT_EQ(SettingsValue("SBTIMESET", "MenuNo"), "2");
  TapOnTheNotes();
  pointer.Tap(ButtonCentre(PanelButton::M));
  HWND menu = MenuWindowOf(Qpad());
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(menu); }) && WaitUntilMenuDrawn(menu)) << "the menu did not open";
  ASSERT_EQ(MenuRows(menu)[0], "お世話になっております") << "not the page of the phrases";
  pointer.Move(kOutOfTheWay);
  SavePicture("menu", WindowRect(menu), {menu});
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(menu); }));
}

}  // namespace
}  // namespace qpad::e2e
