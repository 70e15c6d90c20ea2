// The portable zip, unpacked into a folder whose name holds a blank (as on
// a USB stick): Qpad starts there and ends saving its settings, and the
// settings editor finds its explanatory pictures, whose Japanese names must
// have come through the zip intact.
#include "tests/e2e/editor_e2e_test.h"
#include "tests/e2e/support/bench_paths.h"

namespace qpad::e2e {
namespace {

class Portable : public EditorE2eTest {
 protected:
  void SetUp() override {
    EditorE2eTest::SetUp();
    ASSERT_TRUE(std::filesystem::exists(UnpackedPortableFolder() / L"Qpad.exe"))
        << UnpackedPortableFolder().u8string() << " holds no unpacked release";
  }
  const TestFolder unpacked{UnpackedPortableFolder()};
};

TEST_F(Portable, QpadStartsAndEndsCleanly) {
  ChildProcess& qpad = StartRunningQpad(unpacked.PathOf("Qpad.exe"));
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);
  // Changed behind its back: the exit writes what Qpad holds.
  unpacked.Write("Qpad.ini", WithIniValue(unpacked.Read("Qpad.ini"), "SBTIMESET", "Hook_ON", "0"));
  CloseQpad(qpad);
  EXPECT_EQ(qpad.ExitCode(), 0u);
  EXPECT_EQ(IniValue(unpacked.Read("Qpad.ini"), "SBTIMESET", "Hook_ON"), "1");
  EXPECT_FALSE(ReadHookLink().present) << "the shared block outlived Qpad";
}

TEST_F(Portable, SettingsEditorShowsItsPictures) {
  ChildProcess& editor = StartProgram(unpacked.PathOf("Qpad_Set.exe"));
  Watch(editor);
  ASSERT_TRUE(WaitUntil([&] { return MainForm() && IsVisible(MainForm()); })) << "no settings window";
  TapMain(ids::SBtn_Kakutyou);
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(Main(ids::SBtn_Kakutyou)); }));
  RECT picture = WindowRect(Main(ids::Image1));
  EXPECT_GT(picture.right - picture.left, 0) << "説明１.bmp was not found beside the editor";
  EXPECT_EQ(FindMessageBox(editor.Id()), nullptr);
  EndEditor(editor);
  EXPECT_EQ(editor.ExitCode(), 0u);
}

}  // namespace
}  // namespace qpad::e2e
