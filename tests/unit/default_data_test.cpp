// The shipped default data set: it loads, every menu holds what its
// category runs, and the files are in the form the programs write.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/text_codec.h"
#include "shared/item_record.h"
#include "shared/key_spec.h"
#include "shared/menu_files.h"
#include "shared/settings_file.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/sjis.h"

namespace qpad {
namespace {

using testing::Sjis;

// Reads the whole file as bytes in binary mode, so line ends survive for the byte comparison; a
// file that cannot be opened reads as empty.
std::string ReadDisk(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DefaultData : public ::testing::Test {
 protected:
  // Either load failing stops the test at once. The table passed to LoadSettings is the same one
  // LoadMenus then fills.
  void SetUp() override {
    ASSERT_TRUE(LoadSettings(shipped, settings, names, table).complete());
    ASSERT_TRUE(LoadMenus(shipped, BlankLines::KeepInText, table).ok);
  }

  // The bodies of menu k's items, each of which must run as `kind`.
  std::vector<std::string> BodiesOf(int k, ItemKind kind) {
    std::vector<std::string> bodies;
    // Element 0 is not an item and is skipped. Every other record must have a display name and
    // parse to `kind`, and the bodies of records that fail to parse are left out.
    for (int i = 1; i < table[k].Count(); ++i) {
      const std::string& record = table[k].elements[i];
      EXPECT_FALSE(ExtractDisplayName(record).empty()) << record;
      std::optional<ParsedItem> item = ParseItemForRun(record);
      EXPECT_TRUE(item && item->kind == kind) << "menu " << k << ": " << record;
      if (item) bodies.push_back(item->body);
    }
    return bodies;
  }

  DataFolder shipped{QPAD_DEFAULT_DATA_DIR};
  SettingsRecord settings;
  MenuNames names;
  MenuTable table;
};

TEST_F(DefaultData, NamesSevenMenusInCategoryOrder) {
  EXPECT_TRUE(settings.Hook_ON);
  EXPECT_EQ(names, (MenuNames{"History", "Phrases", "Shortcuts", "Programs", "WindowOps", "WebPages", "Phrases3"}));
  // The table holds one entry more than the seven names; menus 1 to 7 follow the names in order,
  // as the kinds checked below show.
  ASSERT_EQ(table.size(), 8u);
  for (const Menu& menu : table) EXPECT_TRUE(menu.loaded) << menu.Name();
}

TEST_F(DefaultData, EveryMenuHoldsItsKind) {
  BodiesOf(1, ItemKind::FixedText);

  std::vector<std::string> phrases = BodiesOf(2, ItemKind::FixedText);
  auto has = [&](auto test) { return std::any_of(phrases.begin(), phrases.end(), test); };
  EXPECT_TRUE(has([](const std::string& p) { return p.find("\r\n") != p.npos; })) << "two lines";
  // A phrase whose first byte is 0x80 or above, that is, one starting with a non-ASCII character.
  EXPECT_TRUE(has([](const std::string& p) { return static_cast<unsigned char>(p[0]) >= 0x80; }));
  EXPECT_TRUE(has([](const std::string& p) { return p.rfind("Thank you", 0) == 0; }));

  bool chord = false;
  for (const std::string& body : BodiesOf(3, ItemKind::ShortcutKey)) {
    std::optional<KeySpec> keys = ReadKeySpec(body);
    ASSERT_TRUE(keys && keys->key1 != 0) << body;
    // At least one shortcut must carry a second key.
    chord = chord || keys->key2 != 0;
  }
  EXPECT_TRUE(chord);

  std::vector<std::string> programs = BodiesOf(4, ItemKind::ProgramLaunch);
  for (const char* program : {"C:\\Windows\\System32\\notepad.exe", "C:\\Windows\\System32\\calc.exe"})
    EXPECT_NE(std::find(programs.begin(), programs.end(), program), programs.end()) << program;

  const char* operations[] = {"Windowの最小化",
                              "Windowの最大化",
                              "Windowの大きさを元に戻す",
                              "アプリケーションの終了",
                              "タイトルバーをつかんで移動",
                              "左下をつかんでサイズ変更",
                              "右下をつかんでサイズ変更"};
  ASSERT_EQ(BodiesOf(5, ItemKind::WindowOperation).size(), 7u);
  // Item i of the window menu must equal the record built from operation name i in Shift JIS, with
  // the code i as its body, so each code sits at its own position.
  for (int code = 1; code <= 7; ++code)
    EXPECT_EQ(table[5].elements[code],
              MakeItemRecord(Sjis(operations[code - 1]), ItemKind::WindowOperation, std::to_string(code)));

  for (const std::string& address : BodiesOf(6, ItemKind::WebPage))
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
  BodiesOf(7, ItemKind::FixedText);
}

// Saving what was loaded gives the shipped files back byte for byte.
TEST_F(DefaultData, FilesAreInTheFormTheProgramsWrite) {
  testing::MemoryFileSystem files;
  // A copy of the data folder on an in-memory file system. Saving writes one file per table entry,
  // and each is compared byte for byte with the shipped file at the same path.
  DataFolder copy{shipped.folder, &files};
  ASSERT_TRUE(SaveAllMenus(copy, table).ok());
  ASSERT_EQ(files.files.size(), table.size());
  for (const auto& [path, bytes] : files.files) EXPECT_EQ(bytes, ReadDisk(path)) << platform::PathToUtf8(path);
}

}  // namespace
}  // namespace qpad
