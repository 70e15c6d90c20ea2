// Nothing the user recorded or edited is lost: a pasted phrase reaches its
// file at once and survives the settings editor's end, the system page's
// reload and Qpad's exit; the editor keeps the user's edits while a file
// refuses them, and writes them when the session ends. Data set 'items'.
#include <algorithm>

#include "tests/e2e/editor_e2e_test.h"

namespace qpad::e2e {
namespace {

using resident::menu::kSBtnDnId;
using resident::menu::kSpeedButtonEndId;
using resident::menu::RowId;

// The phrase of the second row of the phrases, as menu 1 records it.
const std::string kRecorded = "[#二行の文#][M:]一行目の文\r\n二行目の文";

class RecentPhrases : public EditorE2eTest {
 protected:
  void SetUp() override { UseDataSet(kItemsDataSet); }

  // Pastes the second phrase into the target and waits until menu 1's file
  // holds it.
  void PastePhrase() {
    HWND menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(MenuRows(menu)[1], "二行の文");
    TapChild(menu, RowId(1));
    ASSERT_TRUE(WaitUntilMenuClosed(menu));
    ASSERT_TRUE(WaitUntil([&] { return Folder().Read("History.csv") == HistoryFileWithThePhrase(); }))
        << "the phrase did not reach its file; it holds: " << Folder().Read("History.csv");
    // The slot goes with it, into the settings file, which Qpad writes next.
    EXPECT_TRUE(WaitUntil([&] { return SettingsValue("SBTIMESET", "iBast16") == "2"; }))
        << "the slot did not follow; iBast16 is " << SettingsValue("SBTIMESET", "iBast16");
  }
  static std::string HistoryFileWithThePhrase() { return Sjis("History\r\n" + kRecorded + "\r\n"); }

  // Qpad's menu 1 still lists the phrase under the row's name.
  void ExpectTheMenuListsThePhrase() {
    HWND menu = OpenMenuOn(kHistoryButton);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuRows(menu)[0], "二行の文");
    Screenshot("history");
    TapChild(menu, kSpeedButtonEndId);
    EXPECT_TRUE(WaitUntilMenuClosed(menu));
  }
  void ExpectTheExitKeepsThePhrase() {
    CloseQpad(Qpad());
    EXPECT_EQ(Folder().Read("History.csv"), HistoryFileWithThePhrase());
    EXPECT_EQ(SettingsValue("SBTIMESET", "iBast16"), "2");
  }

  // Deletes the first phrase ("挨拶") in the editor: the rows left.
  std::vector<std::string> DeleteTheFirstPhrase() {
    const size_t before = ListRows().size();
    TapRow(0);
    TapMain(ids::SBtn_ItemDel);
    EXPECT_TRUE(WaitUntil([&] { return ListRows().size() + 1 == before; })) << "the row stayed";
    return ListRows();
  }
  bool PhrasesWithoutTheFirst() const {
    return Folder().Read("Phrases.csv").find(Sjis("[#挨拶#]")) == std::string::npos;
  }

  std::filesystem::path PhrasesFile() const { return Folder().PathOf("Phrases.csv"); }
  void SetPhrasesReadOnly(bool readOnly) {
    phrasesReadOnly_ = readOnly;
    ASSERT_TRUE(
        ::SetFileAttributesW(PhrasesFile().c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL));
  }
  void TearDown() override {
    EditorE2eTest::TearDown();
    // The next run makes the folder afresh.
    if (phrasesReadOnly_) ::SetFileAttributesW(PhrasesFile().c_str(), FILE_ATTRIBUTE_NORMAL);
  }

  // Taps "終了" and waits for the question that a refused write brings.
  HWND EndIntoTheQuestion(const ChildProcess& editor) {
    TapMain(ids::SBtn_End);
    HWND box = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (box = FindMessageBox(editor.Id())) != nullptr; })) << "no message";
    return box;
  }

  size_t Reloads() const {
    const std::vector<WPARAM> codes = spy.WParamsOf(RegisteredHookMessage());
    return static_cast<size_t>(std::count(codes.begin(), codes.end(), WPARAM{3}));
  }

 private:
  bool phrasesReadOnly_ = false;
};

TEST_F(RecentPhrases, APastedPhraseSurvivesTheEditorsEndAndQpadsExit) {
  StartOverTarget();
  PastePhrase();

  ChildProcess& editor = StartEditor();
  EndEditor(editor);
  ASSERT_TRUE(WaitUntil([&] { return Reloads() == 1; })) << "Qpad got no request to reload";
  EXPECT_EQ(Folder().Read("History.csv"), HistoryFileWithThePhrase());

  ExpectTheMenuListsThePhrase();
  ExpectTheExitKeepsThePhrase();
}

TEST_F(RecentPhrases, APastedPhraseSurvivesTheSystemPagesReload) {
  StartOverTarget({RECT{100, 80, 700, 500}});  // the taskbar's icons in sight
  PastePhrase();
  // Behind Qpad's back: menu 1 as it was at the start, as a program that
  // read it then would write it, and a new phrase that the reload must read.
  Folder().Write("History.csv", Sjis("History\r\n"));
  Folder().Write("Phrases.csv", Folder().Read("Phrases.csv") + Sjis("[#新しい文#][M:]新しく足した文\r\n"));

  HWND page = OpenSystemPage(Qpad());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(MenuRows(page)[4], "設定をリフレッシュ");
  TapChild(page, RowId(4));
  ASSERT_TRUE(WaitUntilMenuClosed(page));
  EXPECT_TRUE(WaitUntil([&] { return Folder().Read("History.csv") == HistoryFileWithThePhrase(); }))
      << "the reload did not write menu 1 before it read";
  EXPECT_EQ(FindMessageBox(Qpad().Id()), nullptr);

  // The reload read the rest: the new phrase is the 21st of the phrases.
  HWND menu = OpenMenuOn(kPhrasesButton);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, kSBtnDnId);
  EXPECT_TRUE(WaitUntil([&] { return MenuRows(menu)[4] == "新しい文"; })) << MenuRows(menu)[4];
  TapChild(menu, kSpeedButtonEndId);
  ASSERT_TRUE(WaitUntilMenuClosed(menu));

  ExpectTheMenuListsThePhrase();
  ExpectTheExitKeepsThePhrase();
}

TEST_F(RecentPhrases, AFileThatRefusesTheEditorsWriteKeepsTheWindowOpenWithTheEdits) {
  StartOverTarget();
  ChildProcess& editor = StartEditor();
  const std::vector<std::string> edited = DeleteTheFirstPhrase();
  const std::string phrasesBefore = Folder().Read("Phrases.csv");
  SetPhrasesReadOnly(true);

  HWND box = EndIntoTheQuestion(editor);
  ASSERT_NE(box, nullptr);
  const std::string text = MessageBoxText(box);
  EXPECT_NE(text.find(PhrasesFile().u8string()), std::string::npos) << text;
  EXPECT_NE(text.find("保存しないで終了しますか"), std::string::npos) << text;
  Screenshot("write-refused");
  PressButton(box, IDNO);  // back to the edits
  ASSERT_TRUE(WaitUntil([&] { return FindMessageBox(editor.Id()) == nullptr; }));

  EXPECT_TRUE(editor.Alive());
  EXPECT_TRUE(IsVisible(MainForm()));
  EXPECT_EQ(ListRows(), edited);
  EXPECT_EQ(Folder().Read("Phrases.csv"), phrasesBefore);
  EXPECT_EQ(Reloads(), 0u) << "nothing is posted before everything is written";

  SetPhrasesReadOnly(false);
  EndEditor(editor);
  EXPECT_TRUE(PhrasesWithoutTheFirst());
  ASSERT_TRUE(WaitUntil([&] { return Reloads() == 1; })) << "Qpad got no request to reload";
  HWND menu = OpenMenuOn(kPhrasesButton);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(MenuRows(menu)[0], edited[0]) << "Qpad shows what the editor wrote";
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(RecentPhrases, TheEditorCanEndWithoutSavingAfterAFailedWrite) {
  ChildProcess& editor = StartEditor();
  DeleteTheFirstPhrase();
  const std::string phrasesBefore = Folder().Read("Phrases.csv");
  SetPhrasesReadOnly(true);

  HWND box = EndIntoTheQuestion(editor);
  ASSERT_NE(box, nullptr);
  PressButton(box, IDYES);
  EXPECT_TRUE(editor.WaitForExit()) << "the editor did not end";
  EXPECT_EQ(Folder().Read("Phrases.csv"), phrasesBefore);
}

TEST_F(RecentPhrases, TheEndOfTheSessionWritesTheEditorsFilesWithoutAMessage) {
  ChildProcess& editor = StartEditor();
  DeleteTheFirstPhrase();
  HWND main = MainForm();
  auto query = [&] {
    DWORD_PTR mayEnd = 0;
    EXPECT_TRUE(
        ::SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &mayEnd));
    return mayEnd != 0;
  };

  // A file that refuses: the end is held back, without a box, and the
  // editing goes on when the session does.
  SetPhrasesReadOnly(true);
  EXPECT_FALSE(query());
  EXPECT_EQ(FindMessageBox(editor.Id()), nullptr);
  ::SendMessageTimeoutW(main, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
  EXPECT_TRUE(editor.Alive());

  SetPhrasesReadOnly(false);
  EXPECT_TRUE(query());
  EXPECT_TRUE(PhrasesWithoutTheFirst()) << "written as 終了 would";
  EXPECT_EQ(FindMessageBox(editor.Id()), nullptr);
  ::SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
  EXPECT_TRUE(editor.WaitForExit());
}

}  // namespace
}  // namespace qpad::e2e
