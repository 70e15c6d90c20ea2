// A reload request (code 3, as the settings editor posts it when it closes):
// what Qpad owns is written first (the two mode flags, the recent-phrase
// menu and its slot), then the settings file and every menu file are read
// again.
#include "tests/e2e/qpad_e2e_test.h"

namespace qpad::e2e {
namespace {

using Reload = QpadE2eTest;

TEST_F(Reload, WritesWhatQpadOwnsThenReadsTheFilesAgain) {
  ChildProcess& qpad = StartRunningQpad();
  const std::string history = Folder().Read("文字列投入.csv");

  // Behind Qpad's back, as an editor would: other mode flags, another slot,
  // another category and a menu 1 of its own; and the browser flag, which
  // Qpad does not own but writes at exit, so that the exit shows the read.
  std::string settings = Folder().Read("Qpad.ini");
  settings = WithIniValue(settings, "SBTIMESET", "WaitTimeFlg", "1");
  settings = WithIniValue(settings, "SBTIMESET", "Hook_ON", "0");
  settings = WithIniValue(settings, "SBTIMESET", "iBast16", "9");
  settings = WithIniValue(settings, "SBTIMESET", "MenuNo", "5");
  settings = WithIniValue(settings, "SBTIMESET", "InetBrowserNS", "1");
  Folder().Write("Qpad.ini", settings);
  Folder().Write("文字列投入.csv", Sjis("文字列投入\n[#新#][M:]新しい\n"));

  ASSERT_TRUE(PostHookCode(3));
  // Each value is a write of its own: wait for the last one.
  EXPECT_TRUE(WaitUntil([&] {
    return SettingsValue("SBTIMESET", "WaitTimeFlg") == "0" && SettingsValue("SBTIMESET", "Hook_ON") == "1" &&
           Folder().Read("文字列投入.csv") == history && SettingsValue("SBTIMESET", "iBast16") == "3" &&
           SettingsValue("SBTIMESET", "MenuNo") == "2";
  })) << "Qpad's own values were not written";
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);

  // The exit writes what the reload kept and read: Qpad's own values and
  // menu 1 as Qpad holds them, the browser flag as the file had it.
  CloseQpad(qpad);
  EXPECT_EQ(SettingsValue("SBTIMESET", "iBast16"), "3");
  EXPECT_EQ(SettingsValue("SBTIMESET", "WaitTimeFlg"), "0");
  EXPECT_EQ(SettingsValue("SBTIMESET", "Hook_ON"), "1");
  EXPECT_EQ(SettingsValue("SBTIMESET", "InetBrowserNS"), "1") << "the reload did not read the file";
  EXPECT_EQ(Folder().Read("文字列投入.csv"), history);
}

TEST_F(Reload, AModeFlagThatCannotBeWrittenEndsTheReloadBeforeTheRead) {
  ChildProcess& qpad = StartRunningQpad();
  // What a read would take: another display mode and the browser flag.
  std::string settings = Folder().Read("Qpad.ini");
  settings = WithIniValue(settings, "SBTIMESET", "WaitTimeFlg", "1");
  settings = WithIniValue(settings, "SBTIMESET", "InetBrowserNS", "1");
  Folder().Write("Qpad.ini", settings);
  const std::filesystem::path file = Folder().PathOf("Qpad.ini");
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));

  ASSERT_TRUE(PostHookCode(3));
  const MessageBoxSeen seen = AnswerMessageBox(qpad);
  ASSERT_TRUE(seen.shown) << "no message";
  EXPECT_NE(seen.text.find(file.u8string() + " に書き込めません"), std::string::npos) << seen.text;
  EXPECT_EQ(Folder().Read("Qpad.ini"), settings);

  // Writable again, the exit writes what Qpad holds: nothing was read.
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
  CloseQpad(qpad);
  EXPECT_EQ(SettingsValue("SBTIMESET", "WaitTimeFlg"), "0") << "the file's mode replaced the user's";
  EXPECT_EQ(SettingsValue("SBTIMESET", "InetBrowserNS"), "0") << "the reload read the file after all";
}

}  // namespace
}  // namespace qpad::e2e
