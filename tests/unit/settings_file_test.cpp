/*
 * Tests loading and saving the settings file against an in-memory file system, with one case on a
 * real temporary folder. Each fixture test puts bytes in the file through File(), calls
 * LoadSettings or one of the Save functions, then compares the record through Describe, the menu
 * names, the menu table or the exact bytes written. Records start from OddRecord, so any field a
 * load left alone still reads 99 or true. The sequence tests follow the editor's full save and the
 * resident program's later writes of its own keys, then a reload.
 */
#include "shared/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/memory_file_system.h"
#include "tests/support/sjis.h"
#include "tests/support/temp_folder.h"

namespace qpad {
namespace {

using testing::MemoryFileSystem;
using testing::Sjis;

// Every field away from its default, so that a test sees what a load set.
SettingsRecord OddRecord() {
  SettingsRecord r;
  r.Hook_ON = r.WaitTimeFlg = r.InetBrowserNS = r.PenTouchOnly = true;
  // 99 is only a marker: a test that still finds 99 after a load learns that the load never
  // assigned that field.
  r.WaitTime = r.SbTime = r.SbTime_ck = r.SbUnTime = r.SbDrawTime = r.SbDrawUnTime = r.SbDrawBakTime = r.iUnVis =
      r.iBast16 = r.MenuNo = r.MenuItem_Count = 99;
  return r;
}

// Prints every field with its name, so a failed EXPECT_EQ on two of these strings shows which
// field differs instead of one opaque record mismatch.
std::string Describe(const SettingsRecord& r) {
  std::ostringstream out;
  out << "Hook_ON " << r.Hook_ON << " WaitTimeFlg " << r.WaitTimeFlg << " WaitTime " << r.WaitTime << " SbTime "
      << r.SbTime << " SbTime_ck " << r.SbTime_ck << " SbUnTime " << r.SbUnTime << " SbDrawTime " << r.SbDrawTime
      << " SbDrawUnTime " << r.SbDrawUnTime << " SbDrawBakTime " << r.SbDrawBakTime << " iUnVis " << r.iUnVis
      << " iBast16 " << r.iBast16 << " InetBrowserNS " << r.InetBrowserNS << " MenuNo " << r.MenuNo
      << " MenuItem_Count " << r.MenuItem_Count << " PenTouchOnly " << r.PenTouchOnly;
  return out.str();
}

// Each test gets a fresh memory file system, a data folder rooted at /q on it, and results set
// away from anything a load produces: the odd record, one name "old", and a one-entry table marked
// loaded, so a test can tell what was replaced from what was kept.
class SettingsFileTest : public ::testing::Test {
 protected:
  MemoryFileSystem files;
  DataFolder data{"/q", &files};
  SettingsRecord settings = OddRecord();
  MenuNames names{"old"};
  MenuTable table{Menu{{"stale"}, true}};

  // Assigning through this reference sets the file's bytes, and reading it after a save shows
  // exactly what the save wrote.
  std::string& File() { return files.files[data.SettingsPath()]; }
  // Loads into the fixture's own record, names and table, so within a loop a field keeps the
  // previous case's value unless the case resets it.
  LoadSettingsResult Load(const std::string& bytes) {
    File() = bytes;
    return LoadSettings(data, settings, names, table);
  }
  // The file, then the reason the file system gave.
  std::string WriteRefused(const std::string& reason = MemoryFileSystem::kWriteError) const {
    // The expected failure text is the path in UTF-8, a fixed suffix, a newline, then the reason;
    // by default the reason is the memory file system's write error.
    return platform::PathToUtf8(data.SettingsPath()) + " に書き込めません\n" + reason;
  }
};

TEST_F(SettingsFileTest, OnlyTheTimesHeaderLoadsTheDefaults) {
  // A header with no keys still counts as a complete load, and it resets every field to the
  // record's defaults, not just the keys present.
  LoadSettingsResult result = Load("[SBTIMESET]\r\n");
  EXPECT_TRUE(result.complete());
  SettingsRecord expected;  // enable off, click-ON display, the table's timings
  EXPECT_EQ(Describe(settings), Describe(expected));
  EXPECT_TRUE(names.empty());
  // The table is rebuilt with a single Main entry marked not loaded, so the stale entry is
  // dropped.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].elements, std::vector<std::string>{"Main"});
  EXPECT_FALSE(table[0].loaded);
}

TEST_F(SettingsFileTest, FlagIsOffOnlyForZeroEmptyOrAbsent) {
  struct {
    const char* line;
    bool on;
  } cases[] = {{"Hook_ON=0", false}, {"Hook_ON= 0 ", false}, {"Hook_ON=", false},   {"", false},
               {"Hook_ON=1", true},  {"Hook_ON=2", true},    {"Hook_ON=yes", true}, {"hook_on=00", true}};
  // The flag is set opposite to the expected result first, so each case shows the load assigned
  // it. Spaces are trimmed (" 0 " is off), key names match in any case, and any other text, even
  // "00" or "yes", turns it on.
  for (const auto& c : cases) {
    settings.Hook_ON = !c.on;
    Load(std::string("[SBTIMESET]\r\n") + c.line + "\r\n");
    EXPECT_EQ(settings.Hook_ON, c.on) << c.line;
  }
}

// PenTouchOnly lies in "SYSTEM", which Qpad's own code calls "System".
TEST_F(SettingsFileTest, PenTouchOnlyFollowsTheFlagRuleInTheSystemSection) {
  struct {
    const char* lines;
    bool on;
  } cases[] = {{"[SYSTEM]\r\nPenTouchOnly=1", true},    {"[System]\r\npentouchonly=1", true},
               {"[SYSTEM]\r\nPenTouchOnly=yes", true},  {"[SYSTEM]\r\nPenTouchOnly=0", false},
               {"[SYSTEM]\r\nPenTouchOnly=", false},    {"[SYSTEM]\r\niUnVis=7", false},
               {"[SBTIMESET]\r\nPenTouchOnly=1", false}};
  // Section names match in any case; the key is ignored under SBTIMESET, and a SYSTEM section
  // without it turns the flag off, as absence does for Hook_ON.
  for (const auto& c : cases) {
    settings.PenTouchOnly = !c.on;
    EXPECT_TRUE(Load(std::string("[SBTIMESET]\r\n") + c.lines + "\r\n").complete()) << c.lines;
    EXPECT_EQ(settings.PenTouchOnly, c.on) << c.lines;
  }
  // Read after iUnVis: a margin that does not convert stops the load before it.
  settings.PenTouchOnly = false;
  EXPECT_FALSE(Load("[SYSTEM]\r\niUnVis=x\r\nPenTouchOnly=1\r\n").complete());
  EXPECT_FALSE(settings.PenTouchOnly);
}

// Qpad never writes the key; its writes keep what the editor saved.
TEST_F(SettingsFileTest, ResidentWritesKeepPenTouchOnly) {
  const std::string system = "[System]\r\niUnVis=5\r\nPenTouchOnly=1\r\n";
  SettingsRecord resident;  // PenTouchOnly off in memory, as before a reload
  File() = system;
  // Both resident saves run on a file that already holds the System section; the prefix check
  // below shows its bytes stay in place and their keys go after it.
  ASSERT_TRUE(SaveExitSettings(data, resident).ok());
  ASSERT_TRUE(SaveModeFlags(data, resident).ok());
  ASSERT_TRUE(LoadSettings(data, settings, names, table).complete());
  EXPECT_TRUE(settings.PenTouchOnly);
  EXPECT_EQ(File().substr(0, system.size()), system);
}

TEST_F(SettingsFileTest, RecentSlotIsAtLeastOne) {
  struct {
    const char* line;
    int32_t slot;
  } cases[] = {{"iBast16=0", 1}, {"iBast16=-3", 1}, {"", 1}, {"iBast16=", 1}, {"iBast16=7", 7}};
  // Zero, negative, empty or absent values all give 1; only 7 passes through unchanged.
  for (const auto& c : cases) {
    Load(std::string("[SBTIMESET]\r\n") + c.line + "\r\n");
    EXPECT_EQ(settings.iBast16, c.slot) << c.line;
  }
}

TEST_F(SettingsFileTest, RecentSlotIsAtLeastOneAlsoWhenALaterKeyStopsTheLoad) {
  // MenuNo comes after iBast16 and does not convert.
  LoadSettingsResult result = Load("[SBTIMESET]\r\niBast16=0\r\nMenuNo=two\r\n");
  // A non-empty conversionError marks the stopped load, yet the slot read just before it was still
  // raised from 0 to 1.
  EXPECT_FALSE(result.conversionError.empty());
  EXPECT_EQ(settings.iBast16, 1);
  // A key before it that stops the load leaves the slot as it was, at least 1.
  settings.iBast16 = -4;
  // Here the stored -4 comes out as 1 although the load never reached iBast16.
  Load("[SBTIMESET]\r\nWaitTime=ten\r\niBast16=5\r\n");
  EXPECT_EQ(settings.iBast16, 1);
}

TEST_F(SettingsFileTest, NumbersAreDecimalIntegers) {
  struct {
    const char* value;
    std::optional<int32_t> number;
  } cases[] = {{"12", 12},
               {" 012 ", 12},
               {"+12", 12},
               {"-5", -5},
               {"2147483647", 2147483647},
               {"2147483648", std::nullopt},
               {"1.5", std::nullopt},
               {"12a", std::nullopt},
               {"- 1", std::nullopt},
               {"+-1", std::nullopt},
               {"0x10", std::nullopt}};
  // Accepted are spaces around the number, leading zeros, one sign and values up to 2147483647;
  // 2147483648 overflows and is refused, as are a decimal point, trailing letters, a space or
  // second sign after the sign, and hex. A refused value leaves WaitTime at the 99 set before each
  // case.
  for (const auto& c : cases) {
    settings.WaitTime = 99;
    LoadSettingsResult result = Load(std::string("[SBTIMESET]\r\nWaitTime=") + c.value + "\r\n");
    if (c.number) {
      EXPECT_TRUE(result.complete()) << c.value;
      EXPECT_EQ(settings.WaitTime, *c.number) << c.value;
    } else {
      EXPECT_FALSE(result.conversionError.empty()) << c.value;
      EXPECT_EQ(settings.WaitTime, 99) << c.value;
    }
  }
}

TEST_F(SettingsFileTest, ValueOfLettersStopsTheLoadAtThatKey) {
  LoadSettingsResult result =
      Load(Sjis("[SBTIMESET]\r\nHook_ON=1\r\nWaitTimeFlg=0\r\nWaitTime=十秒\r\nSbTime=20\r\n"
                "[MENU_LIST]\r\nMenuItem_Count=0\r\n"));
  // found stays true because the file was read, and the error quotes the bad value back. Keys
  // before WaitTime are applied, and the MENU_LIST section after it is never reached, so names and
  // table keep their fixture values.
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.conversionError, "'十秒' は整数ではありません");
  EXPECT_TRUE(settings.Hook_ON);
  EXPECT_FALSE(settings.WaitTimeFlg);
  EXPECT_EQ(settings.WaitTime, 99);  // the failing key and all after it keep their values
  EXPECT_EQ(settings.SbTime, 99);
  EXPECT_EQ(settings.iUnVis, 99);
  EXPECT_EQ(names, MenuNames{"old"});
  EXPECT_EQ(table[0].Name(), "stale");
}

TEST_F(SettingsFileTest, MissingOrUnreadableFileChangesNothing) {
  // Nothing has been written to the settings path yet, so the load finds no file.
  LoadSettingsResult missing = LoadSettings(data, settings, names, table);
  EXPECT_FALSE(missing.found);

  File() = "[SBTIMESET]\r\nWaitTime=1\r\n";
  // The file now exists but reading it fails: found is still false and readError carries the file
  // system's reason.
  files.unreadable.insert(data.SettingsPath());
  LoadSettingsResult unreadable = LoadSettings(data, settings, names, table);
  EXPECT_FALSE(unreadable.found);
  EXPECT_EQ(unreadable.readError, MemoryFileSystem::kReadError);

  // Neither failure touched the record, the names or the table.
  EXPECT_EQ(Describe(settings), Describe(OddRecord()));
  EXPECT_EQ(names, MenuNames{"old"});
  EXPECT_EQ(table[0].Name(), "stale");
}

TEST_F(SettingsFileTest, MenuListNamesTheMenus) {
  struct {
    const char* list;
    int32_t count;
    MenuNames names;
  } cases[] = {
      {"MenuItem_Count=2\r\nMenuItem_2=B\r\nMenuItem_1=A\r\n", 2, {"A", "B"}},
      {"MenuItem_Count=3\r\nMenuItem_1=A\r\nMenuItem_3=C\r\n", 3, {"A", "", "C"}},
      {"MenuItem_Count=-4\r\nMenuItem_1=A\r\n", 0, {}},
      {"MenuItem_Count=2147483647\r\n", 1000, MenuNames(1000)},
  };
  // Names go by their number, not their order in the file; a gap leaves an empty name, a negative
  // count becomes 0, and a huge count is capped at 1000 even with no names listed. In each case
  // the table holds Main first, then one entry per name whose element is that name.
  for (const auto& c : cases) {
    Load(std::string("[MENU_LIST]\r\n") + c.list);
    EXPECT_EQ(settings.MenuItem_Count, c.count) << c.list;
    EXPECT_EQ(names, c.names) << c.list;
    ASSERT_EQ(table.size(), c.names.size() + 1) << c.list;
    EXPECT_EQ(table[0].elements, std::vector<std::string>{"Main"});
    for (size_t k = 0; k < c.names.size(); ++k)
      EXPECT_EQ(table[k + 1].elements, std::vector<std::string>{c.names[k]}) << c.list;
  }
}

TEST_F(SettingsFileTest, EditorSettingsWrittenInOrderAndReadBack) {
  SettingsRecord editor;
  editor.WaitTime = 5;
  editor.SbTime = 6;
  editor.SbTime_ck = 7;
  editor.SbUnTime = 40;
  editor.SbDrawTime = 50;
  editor.SbDrawUnTime = 60;
  editor.SbDrawBakTime = 70;
  editor.InetBrowserNS = true;
  editor.MenuNo = 3;
  editor.iUnVis = 20;
  editor.PenTouchOnly = true;
  MenuNames editorNames{Sjis("履歴"), "Phrases"};
  // The save writes its SBTIMESET keys in a fixed order, then SYSTEM, then MENU_LIST, with CRLF
  // line ends and flags as 0 or 1. Hook_ON, WaitTimeFlg and iBast16 are not among the keys it
  // writes.
  ASSERT_TRUE(SaveEditorSettings(data, editor, editorNames).ok());
  EXPECT_EQ(File(),
            "[SBTIMESET]\r\nWaitTime=5\r\nSbTime=6\r\nSbTime_ck=7\r\nSbUnTime=40\r\n"
            "SbDrawTime=50\r\nSbDrawUnTime=60\r\nSbDrawBakTime=70\r\nInetBrowserNS=1\r\n"
            "MenuNo=3\r\n[SYSTEM]\r\niUnVis=20\r\nPenTouchOnly=1\r\n[MENU_LIST]\r\nMenuItem_Count=2\r\n"
            "MenuItem_1=" +
                Sjis("履歴") + "\r\nMenuItem_2=Phrases\r\n");

  ASSERT_TRUE(LoadSettings(data, settings, names, table).complete());
  // The editor record never set MenuItem_Count; the load takes it from the written count, 2, so it
  // is copied in before comparing.
  editor.MenuItem_Count = 2;
  EXPECT_EQ(Describe(settings), Describe(editor));
  EXPECT_EQ(names, editorNames);
}

TEST_F(SettingsFileTest, EditorSettingsKeepHigherMenuKeysAndOtherLines) {
  File() =
      "; kept\r\n[SBTIMESET]\r\nHook_ON=1\r\nWaitTime=1\r\n\r\n[MENU_LIST]\r\nMenuItem_Count=3\r\n"
      "MenuItem_1=x\r\nMenuItem_2=y\r\nMenuItem_3=z\r\n\r\n[System]\r\niUnVis=9\r\n";
  SettingsRecord editor;
  // Saving into an existing file replaces values in place and keeps the lines it does not own: the
  // comment, Hook_ON, the blank lines and MenuItem_3 past the new count of 2. Missing keys are
  // added after the last key of their section, and the System header keeps its spelling.
  ASSERT_TRUE(SaveEditorSettings(data, editor, {"a", "b"}).ok());
  EXPECT_EQ(File(),
            "; kept\r\n[SBTIMESET]\r\nHook_ON=1\r\nWaitTime=10\r\nSbTime=10\r\nSbTime_ck=10\r\n"
            "SbUnTime=30\r\nSbDrawTime=30\r\nSbDrawUnTime=10\r\nSbDrawBakTime=150\r\n"
            "InetBrowserNS=0\r\nMenuNo=0\r\n\r\n[MENU_LIST]\r\nMenuItem_Count=2\r\n"
            "MenuItem_1=a\r\nMenuItem_2=b\r\nMenuItem_3=z\r\n\r\n[System]\r\niUnVis=5\r\n"
            "PenTouchOnly=0\r\n");
}

TEST_F(SettingsFileTest, ResidentWritesItsValuesInOrder) {
  SettingsRecord resident;
  resident.WaitTimeFlg = true;
  resident.Hook_ON = true;
  resident.MenuNo = 3;
  resident.iBast16 = 7;
  // The exit save writes its five keys in this order; the two narrower saves below write only
  // their pair.
  ASSERT_TRUE(SaveExitSettings(data, resident).ok());
  EXPECT_EQ(File(),
            "[SBTIMESET]\r\nWaitTimeFlg=1\r\nInetBrowserNS=0\r\nHook_ON=1\r\nMenuNo=3\r\n"
            "iBast16=7\r\n");

  // Clearing the map removes the file, so each following save starts from nothing and its output
  // holds only its own keys.
  files.files.clear();
  ASSERT_TRUE(SaveModeFlags(data, resident).ok());
  EXPECT_EQ(File(), "[SBTIMESET]\r\nWaitTimeFlg=1\r\nHook_ON=1\r\n");

  files.files.clear();
  ASSERT_TRUE(SaveRecentSlot(data, resident).ok());
  EXPECT_EQ(File(), "[SBTIMESET]\r\niBast16=7\r\nMenuNo=3\r\n");
}

// The reload after the editor closes: the resident program's enable state
// and display mode win over what the editor read when it started.
TEST_F(SettingsFileTest, ModeFlagsSurviveTheEditorsSave) {
  File() = "[SBTIMESET]\r\nHook_ON=0\r\nWaitTimeFlg=0\r\n";
  SettingsRecord editor;
  MenuNames editorNames;
  // Both programs start from the same loaded values; the resident then turns both flags on while
  // the editor still holds them off.
  ASSERT_TRUE(LoadSettings(data, editor, editorNames, table).complete());
  SettingsRecord resident = editor;
  resident.Hook_ON = resident.WaitTimeFlg = true;

  ASSERT_TRUE(SaveEditorSettings(data, editor, editorNames).ok());
  // Order matters: the editor's full save rewrites the file with its own values, and SaveModeFlags
  // after it puts the resident's flags back.
  ASSERT_TRUE(SaveModeFlags(data, resident).ok());
  ASSERT_TRUE(LoadSettings(data, settings, names, table).complete());
  EXPECT_TRUE(settings.Hook_ON);
  EXPECT_TRUE(settings.WaitTimeFlg);
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheKeysWrittenBefore) {
  const std::string before = "[SBTIMESET]\r\nWaitTime=1\r\nSbTime=1\r\nSbTime_ck=1\r\nSbUnTime=11\r\n";
  File() = before;
  // The memory file system allows two replacements and fails the next; WaitTime and SbTime then
  // show 10 while later keys keep their old bytes, so the failure leaves the earlier writes in the
  // file.
  files.replacesBeforeFailure = 2;
  SettingsRecord editor;
  Status status = SaveEditorSettings(data, editor, {});
  EXPECT_EQ(status.message, WriteRefused());
  EXPECT_EQ(File(), "[SBTIMESET]\r\nWaitTime=10\r\nSbTime=10\r\nSbTime_ck=1\r\nSbUnTime=11\r\n");

  // A file that cannot be read is not written over.
  files.replacesBeforeFailure = -1;
  files.unreadable.insert(data.SettingsPath());
  EXPECT_EQ(SaveModeFlags(data, editor).message, WriteRefused(MemoryFileSystem::kReadError));
  // replaceCount is still 2 from the earlier save: with the file unreadable, SaveModeFlags
  // replaced nothing, and its message carries the read error as the reason.
  EXPECT_EQ(files.replaceCount, 2);
}

TEST(SettingsFileOnDisk, ReadOnlyFileIsRefusedAndKept) {
  testing::TempFolder folder;
  DataFolder data{folder.path()};
  const std::string before = "[SBTIMESET]\r\nHook_ON=0\r\n";
  { std::ofstream(data.SettingsPath(), std::ios::binary) << before; }
  // Removing every write permission makes the real file system refuse the save.
  std::filesystem::permissions(
      data.SettingsPath(),
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  SettingsRecord resident;
  resident.Hook_ON = true;
  Status status = SaveModeFlags(data, resident);
  const std::string refused = platform::PathToUtf8(data.SettingsPath()) + " に書き込めません\n";
  // Only the prefix is fixed; the reason after it comes from the operating system, so the test
  // only checks that some text follows.
  EXPECT_EQ(status.message.substr(0, refused.size()), refused);
  EXPECT_GT(status.message.size(), refused.size()) << "the system's reason follows";

  // The file's bytes are unchanged and it is the only entry in the folder after the refused save.
  std::ifstream in(data.SettingsPath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file left behind";
}

}  // namespace
}  // namespace qpad
