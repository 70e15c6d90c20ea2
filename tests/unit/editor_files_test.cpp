#include "settings_editor/editor_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "shared/settings_file.h"
#include "tests/support/memory_file_system.h"

namespace qpad::editor {
namespace {

using qpad::testing::MemoryFileSystem;

// The editor's data as it read it: menu 1 "Hist" with what its file held
// then, menu 2 "Two" edited since.
class EditorFilesTest : public ::testing::Test {
 protected:
  EditorFilesTest() {
    Put("Qpad.ini",
        "[SBTIMESET]\r\nWaitTime=10\r\n[MENU_LIST]\r\nMenuItem_Count=2\r\n"
        "MenuItem_1=Hist\r\nMenuItem_2=Two\r\n");
    Put("Main.csv", "Main\r\n");
    Put("Hist.csv", "Hist\r\n[#old#][M:]old\r\n");
    Put("Two.csv", "Two\r\n");
    EXPECT_TRUE(LoadSettings(data, settings, names, table).complete());
    EXPECT_TRUE(LoadMenus(data, BlankLines::Drop, table).ok);
    table[2].elements.push_back("[#new#][M:]edited");
    settings.WaitTime = 42;
    // Qpad has recorded a phrase since the editor read menu 1.
    Put("Hist.csv", "Hist\r\n[#old#][M:]old\r\n[#p#][M:]pasted\r\n");
  }

  std::filesystem::path PathOf(const std::string& name) const { return kFolder / name; }
  void Put(const std::string& name, const std::string& bytes) { files.files[PathOf(name)] = bytes; }
  std::string Get(const std::string& name) { return files.files[PathOf(name)]; }

  const std::filesystem::path kFolder = "/q";
  MemoryFileSystem files;
  DataFolder data{kFolder, &files};
  SettingsRecord settings;
  MenuNames names;
  MenuTable table;
};

TEST_F(EditorFilesTest, WritesTheSettingsThenEveryMenuButTheHistory) {
  ASSERT_TRUE(SaveEditorFiles(data, settings, names, table).ok());

  // The settings file key by key, then the menus in order; never menu 1.
  ASSERT_FALSE(files.replaced.empty());
  std::vector<std::filesystem::path> menus;
  for (const std::filesystem::path& path : files.replaced)
    if (path != data.SettingsPath()) menus.push_back(path);
  EXPECT_EQ(files.replaced.front(), data.SettingsPath());
  EXPECT_EQ(menus, (std::vector<std::filesystem::path>{PathOf("Main.csv"), PathOf("Two.csv")}));
  EXPECT_EQ(files.replaced.back(), PathOf("Two.csv"));

  EXPECT_EQ(Get("Two.csv"), "Two\r\n[#new#][M:]edited\r\n");
  EXPECT_EQ(Get("Hist.csv"), "Hist\r\n[#old#][M:]old\r\n[#p#][M:]pasted\r\n") << "Qpad's phrase is kept";
  EXPECT_NE(Get("Qpad.ini").find("WaitTime=42\r\n"), std::string::npos);
}

TEST_F(EditorFilesTest, AFailureNamesTheFileAndTheReasonAndTheNextAttemptWritesEverything) {
  struct Case {
    const char* what;
    int replacesBeforeFailure;
    std::string failedFile;
    std::string reason;
  };
  // The settings file takes one replace per key: 14 here.
  const Case cases[] = {
      {"settings file", 0, "Qpad.ini", " に書き込めません\n" + std::string(MemoryFileSystem::kWriteError)},
      {"a menu file", 15, "Two.csv", "\n" + std::string(MemoryFileSystem::kWriteError)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("Two.csv", "Two\r\n");
    files.replaceCount = 0;
    files.replacesBeforeFailure = c.replacesBeforeFailure;
    Status failed = SaveEditorFiles(data, settings, names, table);
    EXPECT_EQ(failed.message, platform::PathToUtf8(PathOf(c.failedFile)) + c.reason);
    EXPECT_EQ(Get("Two.csv"), "Two\r\n") << "nothing after the failure is written";
    // The question carries the failure and offers to go back to the edits.
    EXPECT_NE(SaveFailedQuestion(failed).find(failed.message), std::string::npos);

    files.replacesBeforeFailure = -1;
    ASSERT_TRUE(SaveEditorFiles(data, settings, names, table).ok());
    EXPECT_EQ(Get("Two.csv"), "Two\r\n[#new#][M:]edited\r\n");
  }
}

}  // namespace
}  // namespace qpad::editor
