/*
 * Checks that ReadKeySpec turns a shortcut-key record body into a KeySpec, or into nothing when
 * the body cannot be read. A KeySpec holds a first key, the second key of a chord, and the Shift,
 * Alt and Ctrl flags. The second test saves a chord body with SaveAllMenus, then reads it back
 * through LoadMenus and ParseItemForRun, and expects the same spec. The two operators below let
 * EXPECT_EQ compare and print KeySpec values.
 */
#include "shared/key_spec.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "shared/item_record.h"
#include "shared/menu_files.h"
#include "tests/support/memory_file_system.h"

namespace qpad {

// All five fields count, so a case that differs only by one modifier still fails.
bool operator==(const KeySpec& a, const KeySpec& b) {
  return a.key1 == b.key1 && a.key2 == b.key2 && a.shift == b.shift && a.alt == b.alt && a.ctrl == b.ctrl;
}
// Only the modifiers that are set are printed, so a failure message shows what differs.
std::ostream& operator<<(std::ostream& out, const KeySpec& k) {
  return out << "key1 " << k.key1 << " key2 " << k.key2 << (k.shift ? " Shift" : "") << (k.alt ? " Alt" : "")
             << (k.ctrl ? " Ctrl" : "");
}

namespace {

TEST(KeySpec, ReadsKeysAndModifierWords) {
  struct {
    const char* body;
    // std::nullopt marks a body the reader rejects, such as an unreadable number or an empty
    // second key; KeySpec{} is an accepted but empty spec.
    std::optional<KeySpec> spec;
  } cases[] = {
      {"Key=67: Ctrl ", KeySpec{67, 0, false, false, true}},
      {"Key=75: Ctrl  +Key2=67|Key=75: Ctrl ", KeySpec{75, 67, false, false, true}},
      {"Key=75: Ctrl  Key2=67|Key=75: Ctrl ", KeySpec{75, 67, false, false, true}},
      {"Key=9: Shift  Alt  Ctrl ", KeySpec{9, 0, true, true, true}},
      {"Key= 13 :", KeySpec{13, 0, false, false, false}},
      {"Key=0: Ctrl ", KeySpec{0, 0, false, false, true}},
      {"Key=75", KeySpec{0, 0, false, false, false}},  // no ":": no first key
      {"", KeySpec{}},
      {"Key=x:", std::nullopt},
      {"Key=75: Ctrl +Key2=|", std::nullopt},
  };
  // The table has no case names, so the body itself is streamed on failure.
  for (const auto& c : cases) EXPECT_EQ(ReadKeySpec(c.body), c.spec) << c.body;
}

TEST(KeySpec, ChordSurvivesSaveAndLoad) {
  testing::MemoryFileSystem files;
  DataFolder data{"/q", &files};
  const std::string body = "Key=75: Ctrl  +Key2=67|Key=75: Ctrl ";
  MenuTable table{Menu{{"Main"}, true}, Menu{{"Keys"}, true}};
  table[1].elements.push_back(MakeItemRecord("Comment", ItemKind::ShortcutKey, body));
  ASSERT_TRUE(SaveAllMenus(data, table).ok());

  // The flags start false so that LoadMenus, not the test, has to set them.
  MenuTable loaded{Menu{{"Main"}, false}, Menu{{"Keys"}, false}};
  ASSERT_TRUE(LoadMenus(data, BlankLines::KeepInText, loaded).ok);
  ASSERT_EQ(loaded[1].ItemCount(), 1);
  // Element 0 holds the menu's name, so the saved item is element 1.
  std::optional<ParsedItem> item = ParseItemForRun(loaded[1].elements[1]);
  ASSERT_TRUE(item && item->kind == ItemKind::ShortcutKey);
  EXPECT_EQ(ReadKeySpec(item->body), (KeySpec{75, 67, false, false, true}));
}

}  // namespace
}  // namespace qpad
