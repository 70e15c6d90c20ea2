// From the settings editor to Qpad: what the editor leaves behind when it
// ends is what Qpad's next menu offers, and every kind of item made in the
// item editor runs from there. Both use the data set 'items'.
#include <algorithm>
#include <functional>

#include "tests/e2e/editor_e2e_test.h"

namespace qpad::e2e {
namespace {

using resident::menu::kMenuRows;
using resident::menu::kSBtnDnId;
using resident::menu::RowId;

class EditorToQpad : public EditorE2eTest {
 protected:
  void SetUp() override { UseDataSet(kItemsDataSet); }

  // Whether Qpad has taken the editor's request to reload from its queue.
  bool ReloadSeen() const {
    const std::vector<WPARAM> codes = spy.WParamsOf(RegisteredHookMessage());
    return std::find(codes.begin(), codes.end(), WPARAM{3}) != codes.end();
  }
};

// "定型文3" .. "定型文20" of the phrases, from `first` to `last`.
std::vector<std::string> NumberedPhrases(int first, int last) {
  std::vector<std::string> names;
  for (int k = first; k <= last; ++k) names.push_back("定型文" + std::to_string(k));
  return names;
}

TEST_F(EditorToQpad, QpadsNextMenuShowsTheCategoryAsTheEditorLeftIt) {
  StartOverTarget();
  ChildProcess& editor = StartEditor();
  // The editor opens on the phrases: "挨拶", "二行の文", "定型文3" .. "定型文20".
  ASSERT_EQ(ListRows().size(), 20u);

  TapRow(2);
  TapMain(ids::SBtn_Up);
  ASSERT_TRUE(WaitUntil([&] { return ListRows()[1] == "定型文3"; }));
  TapRow(0);
  TapMain(ids::SBtn_Dn);
  ASSERT_TRUE(WaitUntil([&] { return ListRows()[0] == "定型文3"; }));
  TapRow(3);  // "定型文4"
  TapMain(ids::SBtn_ItemDel);
  ASSERT_TRUE(WaitUntil([&] { return ListRows().size() == 19; }));
  OpenItemEditor(ids::SpeedButton2);
  SetText(Sub(ids::Edit_Name), "新しい文");
  SetText(Sub(ids::Memo), "新しく足した文");
  Register();
  ASSERT_EQ(ListRows().back(), "新しい文");
  EndEditor(editor);
  ASSERT_TRUE(WaitUntil([&] { return ReloadSeen(); })) << "Qpad got no request to reload";

  // Sixteen rows to a page: the first holds the moved rows and the rest
  // closed up over the deleted one, the second the added row at the end.
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> firstPage = {"定型文3", "挨拶", "二行の文"};
  for (const std::string& name : NumberedPhrases(5, 17)) firstPage.push_back(name);
  EXPECT_EQ(MenuRows(menu), firstPage);
  Screenshot("first-page");
  TapChild(menu, kSBtnDnId);
  std::vector<std::string> secondPage = NumberedPhrases(18, 20);
  secondPage.push_back("新しい文");
  secondPage.resize(kMenuRows);
  EXPECT_TRUE(WaitUntil([&] { return MenuRows(menu) == secondPage; })) << MenuRows(menu)[0];

  // The added row runs its own text.
  TapChild(menu, RowId(3));
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
  EXPECT_TRUE(WaitUntil([&] { return EditText().find("新しく足した文") != std::string::npos; }))
      << "the edit box holds: " << EditText();
}

TEST_F(EditorToQpad, ItemsOfEveryKindMadeInTheItemEditorRunFromQpadsMenu) {
  const std::filesystem::path program = Folder().PathOf("recorder.exe");
  PlaceStartRecorder(program);
  // The shell opens whatever an address names; a program file it starts.
  const std::filesystem::path page = Folder().PathOf("page.exe");
  PlaceStartRecorder(page);

  // Made with Qpad not running, so that the editor takes real taps.
  ChildProcess& editor = StartEditor();
  OpenItemEditor(ids::SpeedButton2);
  SetText(Sub(ids::Edit_Name), "新しい挨拶");
  SetText(Sub(ids::Memo), "よろしくお願いします");
  Register();

  SelectCategory(ids::SpeedButton3);
  OpenItemEditor(ids::SpeedButton2);
  SetText(Sub(ids::Edit_Name), "全部コピー");
  PressInKeyBox(ids::Edit_keyIn, 'A', {VK_CONTROL}, "Key=65: Ctrl ");
  PressInKeyBox(ids::Edit_keyIn2Key, 'C', {}, " +Key2=67|Key=65: Ctrl ");
  Register();

  SelectCategory(ids::SpeedButton4);
  OpenItemEditor(ids::SpeedButton2);
  SetText(Sub(ids::Edit_Name), "記録係");
  ChooseProgramFile(editor, "recorder.exe");
  Register();

  SelectCategory(ids::SpeedButton5);
  OpenItemEditor(ids::SpeedButton2);
  TapSub(ids::SBtn_Ws + 1);  // maximise
  ASSERT_TRUE(WaitUntil([&] { return WindowText(Sub(ids::Edit_Name)) == "Windowの最大化"; }));
  SetText(Sub(ids::Edit_Name), "大きくする");
  Register();

  SelectCategory(ids::SpeedButton6);
  OpenItemEditor(ids::SpeedButton2);
  SetText(Sub(ids::Edit_Name), "記録係のページ");
  SetText(Sub(ids::Edit_Url), page.u8string());
  Register();
  EndEditor(editor);

  StartOverTarget({RECT{100, 80, 700, 500}});
  const HWND window = Target().Window();
  struct Run {
    int button;
    int item;  // from 0, over the pages
    const char* name;
    std::function<void()> beforeTap;
    std::function<bool()> done;
  };
  const Run runs[] = {
      {kPhrasesButton,
       20,
       "新しい挨拶",
       {},
       [&] { return EditText().find("よろしくお願いします") != std::string::npos; }},
      // A selection of its own, in case the edit box takes no Ctrl+A: the
      // copy then still shows through the clipboard.
      {kShortcutsButton, 1, "全部コピー", [&] { ::SendMessageW(Target().Control(target::kEditId), EM_SETSEL, 0, 5); },
       [&] { return ClipboardText() == SelectedEditText(); }},
      {kProgramsButton, 0, "記録係", {}, [&] { return ReadStartRecord(program).has_value(); }},
      {kWebPagesButton,
       1,
       "記録係のページ",
       {},
       [&] {
         const std::optional<StartRecord> opened = ReadStartRecord(page);
         return opened && opened->showCommand == SW_SHOWMAXIMIZED;
       }},
      {kWindowOpsButton, 7, "大きくする", {}, [&] { return ::IsZoomed(window) != FALSE; }},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    HWND menu = OpenMenuOn(run.button);
    ASSERT_NE(menu, nullptr);
    const int row = run.item % kMenuRows;
    if (run.item >= kMenuRows) TapChild(menu, kSBtnDnId);
    ASSERT_TRUE(WaitUntil([&] { return MenuRows(menu)[row] == run.name; })) << MenuRows(menu)[row];
    if (run.beforeTap) run.beforeTap();
    TapChild(menu, RowId(row));
    EXPECT_TRUE(WaitUntilMenuClosed(menu));
    EXPECT_TRUE(WaitUntil(run.done));
  }
}

}  // namespace
}  // namespace qpad::e2e
