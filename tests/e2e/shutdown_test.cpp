// Qpad's end writes the values it owns and the recent-phrase menu, whether
// its main window closes or the user's session ends.
#include "tests/e2e/qpad_e2e_test.h"

namespace qpad::e2e {
namespace {

// Values that differ from what Qpad loaded from the basic data set.
void OverwriteExitKeysBehindQpadsBack(const TestFolder& folder) {
  // SbTime is among the overwritten keys although Qpad does not own it, so the checks can show
  // that Qpad's end leaves it as written here.
  std::string settings = folder.Read("Qpad.ini");
  for (auto [key, value] : {std::pair{"WaitTimeFlg", "1"},
                            {"InetBrowserNS", "1"},
                            {"Hook_ON", "0"},
                            {"MenuNo", "5"},
                            {"iBast16", "12"},
                            {"SbTime", "44"}})
    settings = WithIniValue(settings, "SBTIMESET", key, value);
  folder.Write("Qpad.ini", settings);
  // With menu 1's file gone, whatever that file holds after Qpad ends can only come from Qpad's
  // own write.
  folder.Remove("文字列投入.csv");
}

class Shutdown : public QpadE2eTest {
 protected:
  // The expected values are those Qpad loaded at its start, not the 1, 1, 0, 5 and 12 written
  // behind its back; only SbTime keeps the overwritten 44.
  void ExpectExitWritten(const std::string& history) {
    EXPECT_EQ(SettingsValue("SBTIMESET", "WaitTimeFlg"), "0");
    EXPECT_EQ(SettingsValue("SBTIMESET", "InetBrowserNS"), "0");
    EXPECT_EQ(SettingsValue("SBTIMESET", "Hook_ON"), "1");
    EXPECT_EQ(SettingsValue("SBTIMESET", "MenuNo"), "2");
    EXPECT_EQ(SettingsValue("SBTIMESET", "iBast16"), "3");
    EXPECT_EQ(SettingsValue("SBTIMESET", "SbTime"), "44") << "a key that Qpad does not own";
    EXPECT_EQ(Folder().Read("文字列投入.csv"), history);
  }
};

TEST_F(Shutdown, ClosingWritesTheExitKeysAndTheHistoryMenu) {
  const std::string history = Folder().Read("文字列投入.csv");
  ChildProcess& qpad = StartRunningQpad();
  OverwriteExitKeysBehindQpadsBack(Folder());

  CloseQpad(qpad);
  EXPECT_EQ(qpad.ExitCode(), 0u);
  ExpectExitWritten(history);
  EXPECT_FALSE(ReadHookLink().present) << "the shared block outlived Qpad";
}

TEST_F(Shutdown, EndOfTheSessionSavesAsTheExitDoes) {
  const std::string history = Folder().Read("文字列投入.csv");
  ChildProcess& qpad = StartRunningQpad();
  OverwriteExitKeysBehindQpadsBack(Folder());
  HWND main = MainWindowOf(qpad);

  // mayEnd starts at 0, so it turns true only when Qpad's answer to WM_QUERYENDSESSION lets the
  // session end.
  DWORD_PTR mayEnd = 0;
  ASSERT_TRUE(::SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &mayEnd));
  EXPECT_TRUE(mayEnd);
  ::SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
  // The files are checked after the sent WM_ENDSESSION has returned and before the wait for the
  // exit, and no message box may appear along the way.
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);
  ExpectExitWritten(history);
  EXPECT_TRUE(qpad.WaitForExit());
}

}  // namespace
}  // namespace qpad::e2e
