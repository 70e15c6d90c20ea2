// Shortcut keys captured from presses in the item editor's two key boxes.
#include <gtest/gtest.h>

#include "settings_editor/key_capture.h"
#include "shared/key_spec.h"

namespace qpad::editor {
namespace {

// Modifiers fields run Shift, Alt, Ctrl, as kCtrl and kShiftAlt show.
constexpr Modifiers kNone{};
constexpr Modifiers kCtrl{false, false, true};
constexpr Modifiers kShiftAlt{true, true, false};

TEST(KeyCapture, MainKeyTable) {
  struct Case {
    const char* what;
    int key;
    Modifiers held, ticked;
    const char* keyText;
  };
  const Case cases[] = {
      {"plain key", 65, kNone, kNone, "Key=65:"},
      {"ticked Ctrl", 67, kNone, kCtrl, "Key=67: Ctrl "},
      {"held Shift and Alt", 112, kShiftAlt, kNone, "Key=112: Shift  Alt "},
      {"held and ticked the same", 67, kCtrl, kCtrl, "Key=67: Ctrl "},
      {"all three in their order", 46, kShiftAlt, kCtrl, "Key=46: Shift  Alt  Ctrl "},
      {"the Ctrl key itself", 17, kCtrl, kNone, "Key=17: Ctrl "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyCapture capture;
    // The text takes the union of held and ticked modifiers in Shift, Alt, Ctrl order. For
    // example, held Shift and Alt with ticked Ctrl on key 46 give "Key=46: Shift  Alt  Ctrl ".
    capture.MainKeyDown(c.key, c.held, c.ticked);
    EXPECT_EQ(capture.KeyText(), c.keyText);
    EXPECT_EQ(capture.Display(), c.keyText);
  }
}

TEST(KeyCapture, ModifierHeldFromItsOwnPressStaysForTheNextKey) {
  KeyCapture capture;
  // Each press rewrites the key. The modifiers come from what is held at that press, so C pressed
  // while Ctrl is held still carries Ctrl.
  capture.MainKeyDown(17, kCtrl, kNone);  // Ctrl goes down ...
  capture.MainKeyDown(17, kCtrl, kNone);  // ... repeats ...
  capture.MainKeyDown(67, kCtrl, kNone);  // ... and C while it is held
  EXPECT_EQ(capture.KeyText(), "Key=67: Ctrl ");
}

TEST(KeyCapture, SecondKeyAppendsTheFirstPartAgain) {
  KeyCapture capture;
  capture.MainKeyDown(67, kNone, kCtrl);
  // The second key appends " +Key2=86|" and then the first part again, and it disables the second
  // box.
  capture.SecondKeyDown(86);
  EXPECT_EQ(capture.KeyText(), "Key=67: Ctrl  +Key2=86|Key=67: Ctrl ");
  // Display leaves out the leading first part but keeps the copy that follows "|".
  EXPECT_EQ(capture.Display(), " +Key2=86|Key=67: Ctrl ");
  EXPECT_FALSE(capture.SecondBoxEnabled());

  // The resident program reads back both keys and the modifier.
  auto read = ReadKeySpec(capture.KeyText());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->key1, 67);
  EXPECT_EQ(read->key2, 86);
  EXPECT_TRUE(read->ctrl);
  EXPECT_FALSE(read->shift);
}

TEST(KeyCapture, NewMainKeyDropsTheSecondKeyButKeepsTheBoxDisabled) {
  KeyCapture capture;
  capture.MainKeyDown(67, kNone, kCtrl);
  capture.SecondKeyDown(86);
  // A new main key rebuilds the text from nothing, which drops the second key. The second box
  // stays disabled until Clear.
  capture.MainKeyDown(88, kNone, kNone);
  EXPECT_EQ(capture.KeyText(), "Key=88:");
  EXPECT_FALSE(capture.SecondBoxEnabled());
  capture.SecondKeyDown(90);  // the disabled box takes nothing
  EXPECT_EQ(capture.KeyText(), "Key=88:");
}

TEST(KeyCapture, ClearEmptiesEverythingAndEnablesTheSecondBox) {
  KeyCapture capture;
  capture.MainKeyDown(67, kNone, kCtrl);
  capture.SecondKeyDown(86);
  capture.Clear();
  EXPECT_EQ(capture.KeyText(), "");
  EXPECT_EQ(capture.Display(), "");
  EXPECT_TRUE(capture.SecondBoxEnabled());
  // After Clear the first part is empty, so the second key's text alone is " +Key2=86|".
  capture.SecondKeyDown(86);
  EXPECT_EQ(capture.Display(), " +Key2=86|");
}

}  // namespace
}  // namespace qpad::editor
