// Qpad's start: the windows it makes, the shared block, the single instance,
// and the starts that fail without touching a file.
#include "tests/e2e/qpad_e2e_test.h"

namespace qpad::e2e {
namespace {

using Startup = QpadE2eTest;

TEST_F(Startup, MakesItsWindowsAndTheSharedBlock) {
  ChildProcess& qpad = StartRunningQpad();

  HWND main = MainWindowOf(qpad);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(WindowText(main), "Quillpad");
  RECT rect = WindowRect(main);
  EXPECT_EQ(rect.left, -451);
  EXPECT_EQ(rect.top, 18);
  EXPECT_EQ(rect.right - rect.left, 86);
  EXPECT_EQ(rect.bottom - rect.top, 101);
  EXPECT_TRUE(HasExStyle(main, WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  // The mask keeps only the caption and sizing-frame bits, so zero means the main window has
  // neither.
  EXPECT_EQ(::GetWindowLongPtrW(main, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

  // Both windows must exist after the start, yet neither may be visible.
  for (const wchar_t* hiddenClass : {L"TAboutBox", L"TFrm_PopMenu"}) {
    HWND window = FindProcessWindow(qpad.Id(), hiddenClass);
    ASSERT_NE(window, nullptr) << "no window of class " << platform::WideToUtf8(hiddenClass);
    EXPECT_FALSE(IsVisible(window));
  }

  // The block must name this very main window and the same message number that the test gets from
  // the message's name.
  HookLink link = ReadHookLink();
  EXPECT_TRUE(link.present);
  EXPECT_EQ(link.window, main);
  EXPECT_EQ(link.message, RegisteredHookMessage());
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);
}

TEST_F(Startup, RunsOnTheShippedDataAndEndsWritingOnlyWhatItOwns) {
  // The data set is switched before the snapshot, so the comparison covers the shipped files
  // themselves.
  UseDataSet(kShippedDataSet);
  const FolderSnapshot before = Folder().Snapshot();
  ChildProcess& qpad = StartRunningQpad();
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);
  CloseQpad(qpad);

  // Only the settings file and menu 1 may change, and the shipped files
  // already hold what Qpad writes back.
  const FolderSnapshot after = Folder().Snapshot();
  // Equal snapshots pass even though Qpad writes at its end, because the values it writes back
  // match what the shipped files hold.
  EXPECT_TRUE(after == before) << before.DifferencesTo(after);
}

TEST_F(Startup, SecondCopyIsRefusedAndTheFirstKeepsWorking) {
  ChildProcess& first = StartRunningQpad();
  const HWND firstWindow = MainWindowOf(first);
  // The spy is attached to the first copy's main thread before the second copy starts, so hook
  // messages that arrive later can still be counted.
  MessageSpy spy;
  ASSERT_TRUE(spy.Attach(first.MainThreadId(), {RegisteredHookMessage()}));
  const FolderSnapshot before = Folder().Snapshot();

  ChildProcess& second = StartQpad();
  MessageBoxSeen box = AnswerMessageBox(second);
  EXPECT_EQ(box.text, "２重起動はできません");
  EXPECT_EQ(box.caption, "Quillpad");
  EXPECT_TRUE(second.WaitForExit()) << "the second copy did not end";
  // The refused copy ends with code 1, as a failed start does.
  EXPECT_EQ(second.ExitCode(), 1u);

  EXPECT_TRUE(first.Alive());
  EXPECT_EQ(ReadHookLink().window, firstWindow);
  // A tap must make the first copy's hook post the registered message again, and the wait asks for
  // at least two such messages.
  pointer.Tap({300, 300});
  EXPECT_TRUE(WaitUntil([&] { return spy.WParamsOf(RegisteredHookMessage()).size() >= 2; }))
      << "the first copy's hook no longer reports taps";
  const FolderSnapshot after = Folder().Snapshot();
  // Neither the refused start nor the tap may change any file in the folder.
  EXPECT_TRUE(after == before) << before.DifferencesTo(after);
}

// A start that fails shows its messages in order, ends, and writes nothing.
struct FailedStart {
  // Gives the case its test name through the name generator below.
  const char* name;
  // Damages the folder before Qpad starts.
  void (*spoil)(const TestFolder& folder);
  // The texts of the message boxes, in the order Qpad shows them.
  std::vector<std::string> messages;
};

class FailedStartup : public QpadE2eTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartup, ShowsItsMessagesAndEndsWithoutWriting) {
  // The folder is damaged before the snapshot, so the damage itself does not count as a difference
  // and any change Qpad makes does.
  GetParam().spoil(Folder());
  const FolderSnapshot before = Folder().Snapshot();

  ChildProcess& qpad = StartQpad();
  // Each expected box is answered in turn; if a box never appears, the ASSERT ends the test before
  // the exit checks.
  for (const std::string& expected : GetParam().messages) {
    MessageBoxSeen box = AnswerMessageBox(qpad);
    ASSERT_TRUE(box.shown) << "no message box for: " << expected;
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.caption, "Quillpad");
  }
  EXPECT_TRUE(qpad.WaitForExit()) << "Qpad did not end after its start-up error";
  EXPECT_EQ(qpad.ExitCode(), 1u);
  const FolderSnapshot after = Folder().Snapshot();
  EXPECT_TRUE(after == before) << before.DifferencesTo(after);
}

// Three broken folders: no settings file, no 文字列投入２.csv, and a WaitTime of "abc"; each must end
// with the general start-up message.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStartup,
    ::testing::Values(FailedStart{"MissingSettingsFile",
                                  [](const TestFolder& folder) { folder.Remove("Qpad.ini"); },
                                  {"起動時にエラーが発生しました。"}},
                      FailedStart{"MissingMenuFile",
                                  [](const TestFolder& folder) { folder.Remove("文字列投入２.csv"); },
                                  {"データ（文字列投入２.csv）がありません", "起動時にエラーが発生しました。"}},
                      FailedStart{"SettingThatIsNotANumber",
                                  [](const TestFolder& folder) {
                                    folder.Write("Qpad.ini",
                                                 WithIniValue(folder.Read("Qpad.ini"), "SBTIMESET", "WaitTime", "abc"));
                                  },
                                  {"'abc' は整数ではありません", "起動時にエラーが発生しました。"}}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qpad::e2e
