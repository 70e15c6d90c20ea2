/*
 * Tests ActionRunner::RunItem, which reads an item record's tag and then pastes fixed text, types
 * shortcut keys, starts a program, opens an address or operates on the target window. FakeHost is
 * both the ActionHost and the InputPlayer, so host calls and played input sequences land in one
 * ordered log, `calls`. Tests can therefore check order, for example that the menu hides before
 * the target comes forward. The fixture gives the runner a two-menu table whose second menu
 * receives recorded pastes, and sets settings.iBast16 to 1 so a recorded paste shows as a step to
 * 2. Clipboard retries, grab checks on the window frame and integrity-level refusals are all
 * driven through the fake's public fields.
 */
#include "resident/menu/action_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "resident/menu/input_integrity.h"

namespace qpad::resident::menu {
namespace {

using namespace platform;

// The window every Run addresses. Target() appends "@other" to any logged call on a different
// handle, so an expected entry without that suffix proves the action went to this window.
constexpr WindowHandle kTarget = 0x5150;

// Records every host call and every played sequence in one order.
class FakeHost : public ActionHost, public InputPlayer {
 public:
  // Fails while busyAttempts is above zero, counting it down, and only then stores the text; every
  // attempt is logged. With busyAttempts at 3, the first three calls return false and the fourth
  // succeeds.
  bool PutClipboardText(std::string_view text) override {
    calls.push_back("clipboard");
    if (busyAttempts > 0) {
      --busyAttempts;
      return false;
    }
    clipboard = std::string(text);
    return true;
  }
  void HideMenu() override { calls.push_back("hide"); }
  void StartProgram(std::string_view commandLine) override { calls.push_back("start:" + std::string(commandLine)); }
  void OpenAddress(std::string_view address) override { calls.push_back("open:" + std::string(address)); }
  void ShowWindow(WindowHandle window, int32_t command) override {
    calls.push_back("show:" + std::to_string(command) + Target(window));
  }
  void RequestClose(WindowHandle window, int32_t timeoutMs) override {
    calls.push_back("close:" + std::to_string(timeoutMs) + Target(window));
  }
  // Returns `rect`, which a test resets to nullopt to stand for a window whose rectangle cannot be
  // read.
  std::optional<Rect> WindowRect(WindowHandle window) override {
    calls.push_back("rect" + Target(window));
    return rect;
  }
  void RecentTextRecorded() override { calls.push_back("recorded"); }
  WindowShowState ShowStateOf(WindowHandle window) override {
    calls.push_back("state" + Target(window));
    return showState;
  }
  // Not logged, so the coverage check adds nothing to `calls`; rootAt lets a test put another
  // window over part of the target.
  WindowHandle RootWindowAt(Point at) override { return rootAt(at); }
  // Logged as "hit", and the runner must pass kHitTestTimeoutMs. Counting these entries bounds the
  // caption search.
  std::optional<int32_t> HitTest(WindowHandle window, Point at, int32_t timeoutMs) override {
    calls.push_back("hit" + Target(window));
    EXPECT_EQ(timeoutMs, kHitTestTimeoutMs);
    return hitAt(at);
  }
  int32_t ScanCode(int32_t virtualKey) override {
    // A Japanese keyboard's scan codes: the left-hand modifiers and the
    // keys of the tests.
    static const std::map<int32_t, int32_t> kScanCodes = {{0xA0, 42}, {0xA2, 29}, {0xA4, 56}, {0x20, 57},
                                                          {0x41, 30}, {0x43, 46}, {0x4B, 37}, {0x56, 47},
                                                          {0x25, 75}, {0x2E, 83}, {0x70, 59}};
    // Keys missing from the table get scan code 0. Ctrl (0x11) is not in the table, yet the
    // expectations pair it with 29, which only 0xA2 yields here, so the runner asks for the
    // left-hand modifier's code.
    auto found = kScanCodes.find(virtualKey);
    return found == kScanCodes.end() ? 0 : found->second;
  }
  std::optional<int32_t> OwnIntegrityLevel() override { return ownLevel; }
  // The check allows only the target here; the runner compares this level with OwnIntegrityLevel
  // to decide whether its input would be dropped.
  std::optional<int32_t> IntegrityLevelOf(WindowHandle window) override {
    EXPECT_EQ(window, kTarget);
    return targetLevel;
  }
  // Logs "play" with the foreground window's tag and keeps the whole sequence, waits and pumps
  // included, so it can be compared exactly.
  void Play(const InputSequence& steps, WindowHandle front) override {
    calls.push_back("play" + Target(front));
    played.push_back(steps);
  }

  // Key and button events, without the waits and pumps around them.
  std::vector<InputStep> Events() const {
    // Drops Wait, Pump and Front steps so a test can ask whether any key or button went out,
    // whatever the timing around it.
    std::vector<InputStep> events;
    for (const InputSequence& sequence : played)
      for (const InputStep& step : sequence)
        if (step.kind == StepKind::KeyDown || step.kind == StepKind::KeyUp || step.kind == StepKind::Mouse)
          events.push_back(step);
    return events;
  }

  // A Windows 10 frame on the rectangle 100, 200 - 500, 600: the top
  // resize band covers the title bar's first 8 rows, the caption the next
  // 23, the corners answer their resize codes.
  static std::optional<int32_t> Windows10Frame(Point at) {
    // Worked: at y 205 this answers 12, at y 208 the caption code 2, and at y 598 with x 102 the
    // lower-left code 16. Any other point in the body is client.
    if (at.y < 208) return 12;                  // HTTOP
    if (at.y < 231) return 2;                   // HTCAPTION
    if (at.y >= 590 && at.x < 110) return 16;   // HTBOTTOMLEFT
    if (at.y >= 590 && at.x >= 490) return 17;  // HTBOTTOMRIGHT
    return 1;                                   // HTCLIENT
  }

  // Number of PutClipboardText calls still to fail.
  int busyAttempts = 0;
  std::string clipboard;
  // The same rectangle that Windows10Frame's rows and corners are laid out for.
  std::optional<Rect> rect = Rect{100, 200, 500, 600};
  WindowShowState showState = WindowShowState::Normal;
  std::optional<int32_t> ownLevel = 0x2000;  // medium
  std::optional<int32_t> targetLevel = 0x2000;
  // By default every point's root window is the target, so no grab sees it covered.
  std::function<WindowHandle(Point)> rootAt = [](Point) { return kTarget; };
  std::function<std::optional<int32_t>(Point)> hitAt = Windows10Frame;
  // One ordered log of host and player calls; a call on a window other than kTarget carries
  // "@other".
  std::vector<std::string> calls;
  std::vector<InputSequence> played;

 private:
  static std::string Target(WindowHandle window) { return window == kTarget ? "" : "@other"; }
};

class ActionRunnerTest : public ::testing::Test {
 protected:
  // Menu 1 is where pastes are recorded. Its element 0 is not an item, so ItemCount starts at 0
  // and the first recorded paste lands at elements[1].
  ActionRunnerTest() {
    menus.resize(2);
    menus[0].elements = {"Main"};
    menus[1].elements = {"履歴"};
    // Starts at 1 so that one recorded paste shows as the step to 2.
    settings.iBast16 = 1;
  }
  // Runs one record against kTarget; the caption defaults to "cap" where a test does not depend on
  // it.
  ActionOutcome Run(const std::string& record, const std::string& caption = "cap") {
    return runner.RunItem(record, caption, kTarget);
  }

  MenuTable menus;
  SettingsRecord settings;
  FakeHost host;
  // The fake is passed twice, as host and as input player, which puts both kinds of call in one
  // log.
  ActionRunner runner{menus, settings, host, host};
};

// Ctrl and V go down and up with their scan codes: a remote-desktop or
// virtual-machine window takes no key without one.
const InputSequence kCtrlV = {
    Pump(),  Wait(100),         Front(), Pump(),          Wait(100), Pump(),         KeyDown(0x11, 29),
    Wait(5), KeyDown(0x56, 47), Wait(5), KeyUp(0x56, 47), Wait(5),   KeyUp(0x11, 29)};

TEST_F(ActionRunnerTest, TheFirstTagOfTheSearchOrderDecidesWhateverItsPosition) {
  struct Case {
    const char* record;
    std::vector<std::string> calls;
  };
  // [F:] wins over an earlier [M:] or [K:], and [I:] over an earlier [W:], so a tag's position in
  // the record decides nothing. A record with no tag does nothing but still closes the menu.
  const Case cases[] = {
      {"[#a#][M:]run [F:]notepad.exe", {"start:notepad.exe"}},
      {"[#a#][K:]Key=65: [F:]calc.exe", {"start:calc.exe"}},
      {"[#a#][W:]2 [I:]http://example.test/", {"open:http://example.test/"}},
      {"[#a#][I:]C:\\docs\\a b.txt", {"open:C:\\docs\\a b.txt"}},
      {"[#a#] no tag at all", {}},
  };
  for (const Case& c : cases) {
    // Cleared for each case so each expectation sees one run's calls only.
    host.calls.clear();
    ActionOutcome outcome = Run(c.record);
    EXPECT_TRUE(outcome.ClosesMenu()) << c.record;
    EXPECT_EQ(host.calls, c.calls) << c.record;
  }
}

TEST_F(ActionRunnerTest, PasteFillsTheClipboardHidesTheMenuTypesCtrlVAndRecordsTheText) {
  // The text and caption are handed over as CP932 bytes, and `*` takes each conversion as
  // succeeding. The text's CR LF must reach the clipboard unchanged.
  const std::string text = *Utf8ToCp932("お世話になっております。\r\n二行目");
  const std::string caption = *Utf8ToCp932("挨拶");
  ActionOutcome outcome = Run("[#" + caption + "#][M:]" + text, caption);

  EXPECT_TRUE(outcome.ClosesMenu());
  // Recorded once pasted, and the program told so, to write the ring.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"clipboard", "hide", "play", "recorded"}));
  EXPECT_EQ(host.clipboard, text);
  ASSERT_EQ(host.played.size(), 1u);
  EXPECT_EQ(host.played[0], kCtrlV);
  // One item, stored at elements[1] as the full record with the caption it was run under.
  ASSERT_EQ(menus[1].ItemCount(), 1);
  EXPECT_EQ(menus[1].elements[1], "[#" + caption + "#][M:]" + text);
  // The counter stepped once, for the one recorded paste.
  EXPECT_EQ(settings.iBast16, 2);
}

TEST_F(ActionRunnerTest, APasteThatRecordsNothingDoesNotAskForTheRingToBeWritten) {
  Run("[#a#][M:]hello");
  host.calls.clear();
  Run("[#b#][M:]hello");  // already in the history
  // No "recorded" call and the counter still at 2: text already recorded is not recorded again,
  // whatever the caption.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"clipboard", "hide", "play"}));
  EXPECT_EQ(settings.iBast16, 2);
}

TEST_F(ActionRunnerTest, PasteTakesTheTextAfterANameInTheBody) {
  // The body's own [#inner#] name is skipped, and only what follows it is pasted.
  Run("[#a#][M:][#inner#]tail");
  EXPECT_EQ(host.clipboard, "tail");
}

TEST_F(ActionRunnerTest, ClipboardHeldOpenGivesTheMessageAndNoKeystroke) {
  // Enough failures to outlast every retry.
  host.busyAttempts = 1000;
  ActionOutcome outcome = Run("[#a#][M:]hello");

  // The menu stays open to show kClipboardBusyMessage; nothing is hidden, typed or recorded.
  EXPECT_FALSE(outcome.ClosesMenu());
  EXPECT_EQ(outcome.errorMessage, kClipboardBusyMessage);
  EXPECT_TRUE(host.Events().empty());
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "hide"), 0);
  EXPECT_EQ(menus[1].ItemCount(), 0);
  EXPECT_EQ(settings.iBast16, 1);
  // About a second of retries, letting messages run in between.
  int waited = 0;
  // Every sequence played here is a retry's pause, and step.a of each Wait is added up as
  // milliseconds.
  for (const InputSequence& sequence : host.played) {
    EXPECT_EQ(sequence.front(), Pump());
    for (const InputStep& step : sequence)
      if (step.kind == StepKind::Wait) waited += step.a;
  }
  EXPECT_GE(waited, 900);
  EXPECT_LE(waited, 1500);
}

TEST_F(ActionRunnerTest, ClipboardBusyForAMomentStillPastes) {
  // Three failures, then success: the earlier played sequences are retry pauses and the last one
  // is the Ctrl+V.
  host.busyAttempts = 3;
  ActionOutcome outcome = Run("[#a#][M:]hello");
  EXPECT_TRUE(outcome.ClosesMenu());
  EXPECT_EQ(host.clipboard, "hello");
  EXPECT_EQ(host.played.back(), kCtrlV);
  EXPECT_EQ(settings.iBast16, 2);
}

TEST_F(ActionRunnerTest, ShortcutKeysAreTypedWithTheModifiersHeld) {
  // Every shortcut sequence opens with a 400 ms wait, brings the target forward, pumps and waits
  // 10 ms before the first key.
  const InputSequence kStart = {Wait(400), Front(), Pump(), Wait(10)};
  // Appends a case's own steps to kStart.
  auto startThen = [&](InputSequence rest) {
    InputSequence all = kStart;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  struct Case {
    const char* body;
    InputSequence expected;
  };
  // Every key goes down and up with its scan code; the navigation keys
  // with the extended-key flag as well.
  const Case cases[] = {
      // Key 0 with Ctrl: Ctrl alone goes down and up.
      {"Key=0: Ctrl ", startThen({KeyDown(0x11, 29), Wait(5), Front(), KeyUp(0x11, 29), Wait(5)})},
      // A two-stroke chord: Ctrl+K then Ctrl+C, Ctrl down throughout.
      {"Key=75: Ctrl  +Key2=67|Key=75: Ctrl ",
       startThen({KeyDown(0x11, 29), Wait(5), Front(), KeyDown(75, 37), Wait(5), KeyUp(75, 37), Wait(5), Front(),
                  KeyDown(67, 46), Wait(5), KeyUp(67, 46), Wait(5), Front(), KeyUp(0x11, 29), Wait(5)})},
      // Pressed Shift, Ctrl, Alt and released in the same order.
      {"Key=65: Shift  Alt  Ctrl ",
       startThen({KeyDown(0x10, 42), Wait(5), KeyDown(0x11, 29), Wait(5), KeyDown(0x12, 56), Wait(5), Front(),
                  KeyDown(65, 30), Wait(5), KeyUp(65, 30), Wait(5), Front(), KeyUp(0x10, 42), Wait(5), KeyUp(0x11, 29),
                  Wait(5), KeyUp(0x12, 56), Wait(5)})},
      // A key code above 255 is sent as its low byte, with that key's scan code.
      {"Key=321:", startThen({Front(), KeyDown(0x41, 30), Wait(5), KeyUp(0x41, 30), Wait(5), Front()})},
      // Shift+Left, then Delete: extended keys, or the keypad's 4 and '.' would arrive.
      {"Key=37: Shift  +Key2=46|Key=37: Shift ",
       startThen({KeyDown(0x10, 42), Wait(5), Front(), KeyDown(0x25, 75, true), Wait(5), KeyUp(0x25, 75, true), Wait(5),
                  Front(), KeyDown(0x2E, 83, true), Wait(5), KeyUp(0x2E, 83, true), Wait(5), Front(), KeyUp(0x10, 42),
                  Wait(5)})},
      // F1 is not an extended key.
      {"Key=112:", startThen({Front(), KeyDown(0x70, 59), Wait(5), KeyUp(0x70, 59), Wait(5), Front()})},
  };
  // Worked case: Key=321 is 0x141, whose low byte 0x41 is sent with scan code 30, the code the
  // fake gives for 0x41.
  for (const Case& c : cases) {
    host.played.clear();
    host.calls.clear();
    ActionOutcome outcome = Run(std::string("[#k#][K:]") + c.body);
    EXPECT_TRUE(outcome.ClosesMenu()) << c.body;
    // Only "play" is logged: typing a shortcut makes no HideMenu call or any other host call.
    EXPECT_EQ(host.calls, std::vector<std::string>{"play"}) << c.body;
    ASSERT_EQ(host.played.size(), 1u) << c.body;
    EXPECT_EQ(host.played[0], c.expected) << c.body;
  }
}

TEST_F(ActionRunnerTest, KeyNumberThatDoesNotConvertSendsNothingAndKeepsTheMenuOpen) {
  // A bad second key ("6x") fails just as a bad first key ("K") does, before anything is played.
  for (const char* body : {"Key=75: Ctrl  +Key2=6x|Key=75: Ctrl ", "Key=K: Shift "}) {
    host.calls.clear();
    ActionOutcome outcome = Run(std::string("[#k#][K:]") + body);
    EXPECT_FALSE(outcome.ClosesMenu()) << body;
    // The message quotes the text that failed to convert, in the form spelled out in full for
    // window operations below.
    EXPECT_NE(outcome.errorMessage.find("は整数ではありません"), std::string::npos) << body;
    EXPECT_TRUE(host.calls.empty()) << body;
  }
}

TEST(ExtendedKeys, TheE0KeysAndNoOthers) {
  struct Case {
    int32_t key;
    bool extended;
  };
  const Case cases[] = {
      {0x21, true},  {0x22, true},  {0x23, true},  {0x24, true},  {0x25, true},  {0x26, true},
      {0x27, true},  {0x28, true},  {0x2D, true},  {0x2E, true},  {0x2C, true},  {0x5B, true},
      {0x5C, true},  {0x5D, true},  {0x6F, true},  {0x90, true},  {0xA3, true},  {0xA5, true},
      {0xAD, true},  {0xB7, true},  {0x03, true},  {0x125, true},  // Left as a number above 255
      {0x20, false}, {0x2F, false}, {0x29, false}, {0x41, false}, {0x60, false}, {0x6E, false},
      {0x70, false}, {0xA2, false}, {0xA4, false}, {0xB8, false}, {0x0D, false}, {0x1B, false},
  };
  // 0x125 counts as extended because its low byte 0x25 does, the same low-byte rule used when
  // typing a key above 255.
  for (const Case& c : cases) EXPECT_EQ(IsExtendedKey(c.key), c.extended) << c.key;
}

TEST_F(ActionRunnerTest, WindowOperations) {
  // Operations 1 to 4 bring the target forward and then act on it. Codes 0, 9 and -1 instead open
  // the window's menu by typing Alt+Space.
  const InputSequence kFront = {Front(), Pump()};
  const InputSequence kWindowMenu = {Front(), Pump(),          KeyDown(0x12, 56), Wait(5),        KeyDown(0x20, 57),
                                     Wait(5), KeyUp(0x20, 57), Wait(5),           KeyUp(0x12, 56)};
  struct Case {
    const char* body;
    std::vector<std::string> calls;
    std::vector<InputSequence> played;
  };
  const Case cases[] = {
      {"1", {"play", "show:6"}, {kFront}}, {"2", {"play", "show:3"}, {kFront}},
      {"3", {"play", "show:1"}, {kFront}}, {"4", {"play", "close:3000"}, {kFront}},
      {"0", {"play"}, {kWindowMenu}},      {"9", {"play"}, {kWindowMenu}},
      {"-1", {"play"}, {kWindowMenu}},     {" 2 ", {"play", "show:3"}, {kFront}},
  };
  // Each operation closes the menu. "play" comes before show or close, so the target is forward
  // before it is acted on, and the spaces around " 2 " are ignored.
  for (const Case& c : cases) {
    host.calls.clear();
    host.played.clear();
    ActionOutcome outcome = Run(std::string("[#w#][W:]") + c.body);
    EXPECT_TRUE(outcome.ClosesMenu()) << c.body;
    EXPECT_EQ(host.calls, c.calls) << c.body;
    EXPECT_EQ(host.played, c.played) << c.body;
  }
}

TEST_F(ActionRunnerTest, WindowOperationThatCannotBeCarriedOutSendsNothing) {
  // Letters, empty text, a value too large for a 32-bit int and a doubled sign all fail to parse.
  // The message quotes the body as given, and no host call is made.
  for (const char* body : {"x", "", "99999999999", "+-3"}) {
    host.calls.clear();
    ActionOutcome outcome = Run(std::string("[#w#][W:]") + body);
    EXPECT_FALSE(outcome.ClosesMenu()) << body;
    EXPECT_EQ(outcome.errorMessage, "'" + std::string(body) + "' は整数ではありません");
    EXPECT_TRUE(host.calls.empty()) << body;
  }
  // A grab without the window's rectangle presses no button anywhere.
  host.calls.clear();
  // Without a rectangle, operation 5 asks for it and stops: nothing is hidden or played, though
  // the menu still closes.
  host.rect.reset();
  EXPECT_TRUE(Run("[#w#][W:]5").ClosesMenu());
  EXPECT_EQ(host.calls, std::vector<std::string>{"rect"});
}

// Window operations 5 to 7 hide the menu, bring the target forward, check
// the point and only then press, on the title bar's caption or the corner.
TEST_F(ActionRunnerTest, GrabsPressOnTheCaptionOrTheCornerAfterTheMenuHid) {
  // Answers the caption code for every row above 225, so the title bar has no resize band and the
  // search stops on its first row.
  auto oldFrame = [](Point at) -> std::optional<int32_t> { return at.y < 225 ? 2 : FakeHost::Windows10Frame(at); };
  struct Case {
    const char* what;
    const char* body;
    std::function<std::optional<int32_t>(Point)> frame;
    Point pressed;
  };
  // The target's rectangle is 100, 200 - 500, 600.
  const Case cases[] = {
      {"title bar past the resize band", "5", FakeHost::Windows10Frame, {150, 208}},
      {"title bar, frame without a band", "5", oldFrame, {150, 205}},
      {"lower-left corner", "6", FakeHost::Windows10Frame, {102, 598}},
      {"lower-right corner", "7", FakeHost::Windows10Frame, {498, 598}},
  };
  // The press points trace the search. The title bar is tried at x 150 from row 205 down, so
  // Windows10Frame answers HTTOP for 205 to 207 and the press lands on 208, while the older frame
  // gives 205 at once. The corners are pressed 2 px inside the window's edges.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.calls.clear();
    host.played.clear();
    host.hitAt = c.frame;
    ActionOutcome outcome = Run(std::string("[#w#][W:]") + c.body);
    EXPECT_TRUE(outcome.ClosesMenu());
    EXPECT_EQ(outcome.errorMessage, "");
    // Two sequences: the target brought forward, then the cursor set and the left button pressed,
    // with no release among the played steps.
    const std::vector<InputSequence> expected = {{Front(), Pump()},
                                                 {SetCursor(c.pressed), MouseEvent(kMouseLeftDown), Wait(5)}};
    EXPECT_EQ(host.played, expected);
    // The menu went before the target came forward and the point was asked.
    auto at = [&](const char* call) {
      return std::find(host.calls.begin(), host.calls.end(), call) - host.calls.begin();
    };
    EXPECT_LT(at("hide"), at("play"));
    EXPECT_LT(at("play"), at("hit"));
    // The press is the last call; nothing follows the button going down.
    EXPECT_EQ(host.calls.back(), "play");
  }
}

TEST_F(ActionRunnerTest, GrabsThatWouldMissTheTargetPressNothingAndSaySo) {
  struct Case {
    const char* what;
    const char* body;
    WindowShowState state;
    Rect rect;
    std::function<WindowHandle(Point)> root;
    std::function<std::optional<int32_t>(Point)> frame;
    std::string_view message;
    bool menuHidden;  // the check came after the menu had gone: it closes after the message
  };
  const Rect normal{100, 200, 500, 600};
  const auto target = [](Point) { return kTarget; };
  const auto frame = FakeHost::Windows10Frame;
  // Another window over the lower right part of the target.
  const auto coveredLowerRight = [](Point at) { return at.x > 400 && at.y > 500 ? WindowHandle{0x777} : kTarget; };
  // Minimised or maximised targets, and a Normal one parked at -32000, are refused before the menu
  // hides, so the menu stays open with the message. Cover and frame checks come after the hide, so
  // those cases close the menu.
  const Case cases[] = {
      {"minimised",
       "6",
       WindowShowState::Minimised,
       {-32000, -32000, -31840, -31973},
       target,
       frame,
       kGrabMinimisedMessage,
       false},
      {"parked at -32000",
       "5",
       WindowShowState::Normal,
       {-32000, -32000, -31840, -31973},
       target,
       frame,
       kGrabMinimisedMessage,
       false},
      {"maximised, its corner on the taskbar",
       "7",
       WindowShowState::Maximised,
       {-8, -8, 1032, 776},
       target,
       frame,
       kGrabMaximisedMessage,
       false},
      {"maximised, its corner on the Start button",
       "6",
       WindowShowState::Maximised,
       {-8, -8, 1032, 776},
       target,
       frame,
       kGrabMaximisedMessage,
       false},
      {"maximised title bar",
       "5",
       WindowShowState::Maximised,
       {-8, -8, 1032, 776},
       target,
       frame,
       kGrabMaximisedMessage,
       false},
      {"corner covered by another window", "7", WindowShowState::Normal, normal, coveredLowerRight, frame,
       kGrabCoveredMessage, true},
      {"title bar covered", "5", WindowShowState::Normal, normal, [](Point) { return WindowHandle{0x777}; }, frame,
       kGrabCoveredMessage, true},
      {"a frame that cannot be sized", "7", WindowShowState::Normal, normal, target,
       [](Point) -> std::optional<int32_t> { return 18; }, kGrabNoFrameMessage, true},  // HTBORDER
      {"a title bar drawn by the program", "5", WindowShowState::Normal, normal, target,
       [](Point) -> std::optional<int32_t> { return 1; }, kGrabNoFrameMessage, true},
      {"a resize band with no caption below", "5", WindowShowState::Normal, normal, target,
       [](Point) -> std::optional<int32_t> { return 12; }, kGrabNoFrameMessage, true},
      {"a window that does not answer", "6", WindowShowState::Normal, normal, target,
       [](Point) -> std::optional<int32_t> { return std::nullopt; }, kGrabNoAnswerMessage, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.calls.clear();
    host.played.clear();
    host.showState = c.state;
    host.rect = c.rect;
    host.rootAt = c.root;
    host.hitAt = c.frame;
    ActionOutcome outcome = Run(std::string("[#w#][W:]") + c.body);
    EXPECT_EQ(outcome.errorMessage, c.message);
    EXPECT_EQ(outcome.ClosesMenu(), c.menuHidden);
    // In each case no key or button event is sent.
    EXPECT_TRUE(host.Events().empty()) << "a button went down";
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "hide"), c.menuHidden ? 1 : 0);
    // A title bar is looked for a bounded way down.
    EXPECT_LE(std::count(host.calls.begin(), host.calls.end(), "hit"), kCaptionSearchRows + 1);
  }
}

// A window of a process run as administrator takes none of this program's
// input: the kinds that address it send nothing and say so.
TEST_F(ActionRunnerTest, AnElevatedActionWindowGetsNothingAndTheUserIsTold) {
  struct Case {
    const char* record;
    bool addressesTheWindow;
  };
  // Pasting, shortcuts and window operations address the target and are refused when its input
  // would be dropped. Starting a program or opening an address does not touch the window and goes
  // ahead.
  const Case kinds[] = {
      {"[#a#][M:]hello", true},
      {"[#k#][K:]Key=65: Ctrl ", true},
      {"[#w#][W:]1", true},
      {"[#w#][W:]4", true},
      {"[#w#][W:]7", true},
      {"[#w#][W:]0", true},
      {"[#p#][F:]notepad.exe", false},
      {"[#i#][I:]http://example.test/", false},
  };
  struct Levels {
    const char* what;
    std::optional<int32_t> own, target;
    bool dropped;
  };
  // In these cases input is dropped exactly where the target's level is above this program's, and
  // not at all when either level is unknown; InputDroppedByIntegrity is checked to agree.
  const Levels levels[] = {
      {"medium to high", 0x2000, 0x3000, true},     {"medium to system", 0x2000, 0x4000, true},
      {"low to medium", 0x1000, 0x2000, true},      {"high to high", 0x3000, 0x3000, false},
      {"high to medium", 0x3000, 0x2000, false},    {"target unknown", 0x2000, std::nullopt, false},
      {"own unknown", std::nullopt, 0x3000, false},
  };
  for (const Levels& l : levels) {
    for (const Case& c : kinds) {
      SCOPED_TRACE(std::string(l.what) + ": " + c.record);
      EXPECT_EQ(InputDroppedByIntegrity(l.own, l.target), l.dropped);
      host.calls.clear();
      host.played.clear();
      host.clipboard.clear();
      host.ownLevel = l.own;
      host.targetLevel = l.target;
      // Remembered so a refused paste can be shown not to have advanced the counter.
      const int32_t slot = settings.iBast16;
      ActionOutcome outcome = Run(c.record);
      if (l.dropped && c.addressesTheWindow) {
        EXPECT_EQ(outcome.errorMessage, kElevatedTargetMessage);
        EXPECT_FALSE(outcome.ClosesMenu());
        // A refusal makes no host call at all, so the clipboard stays empty as well.
        EXPECT_TRUE(host.calls.empty()) << "something was done";
        EXPECT_EQ(host.clipboard, "");
        EXPECT_EQ(settings.iBast16, slot) << "the phrase was recorded";
      } else {
        EXPECT_EQ(outcome.errorMessage, "");
        EXPECT_FALSE(host.calls.empty()) << "nothing was done";
      }
    }
  }
}

}  // namespace
}  // namespace qpad::resident::menu
