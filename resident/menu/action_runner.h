#pragma once
// Runs the item record of a tapped menu row: pastes a fixed text, types
// shortcut keys, starts a program, operates the action window or opens an
// address. Synthesized input is built as an InputSequence and handed to the
// InputPlayer in one piece per step; everything else goes through
// ActionHost. Records and texts are Shift-JIS bytes; messages are UTF-8.
//
// Everything that can fail (a number that does not convert, a busy
// clipboard) is checked before the first input event, so a failed action
// sends nothing: no modifier is left down, no button goes down.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_steps.h"
#include "platform/types.h"
#include "shared/item_record.h"
#include "shared/menu_table.h"
#include "shared/settings_record.h"

namespace qpad::resident::menu {

// Windows values used by the actions.
constexpr int32_t kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;     // VK_MENU is Alt
constexpr int32_t kVkLShift = 0xA0, kVkLControl = 0xA2, kVkLMenu = 0xA4;  // scan-code lookups only
constexpr int32_t kVkSpace = 0x20, kVkV = 0x56;                           // letters are their capitals' codes
constexpr int32_t kSwShowNormal = 1, kSwShowMaximized = 3, kSwMinimize = 6;
// Non-client hit-test answers (WM_NCHITTEST) that a grab looks for or passes.
constexpr int32_t kHtCaption = 2, kHtTop = 12, kHtTopLeft = 13, kHtTopRight = 14;
constexpr int32_t kHtBottomLeft = 16, kHtBottomRight = 17;

// How long a close request waits for the target to handle WM_CLOSE.
constexpr int32_t kCloseRequestTimeoutMs = 3000;
// How long a grab waits for the target's answer to one hit test.
constexpr int32_t kHitTestTimeoutMs = 500;
// How many pixel rows below the first title-bar point a grab looks for the
// caption: the resize band of a Windows 10/11 frame reaches into the title
// bar, by more rows at a higher DPI.
constexpr int32_t kCaptionSearchRows = 64;
// A minimised window's rectangle starts here.
constexpr int32_t kMinimisedPosition = -32000;

// Keys whose scan code carries the E0 prefix, sent with the extended-key
// flag: the navigation block (Page Up/Down, End, Home, the arrows, Insert,
// Delete), Print Screen, the Windows and application keys, the keypad's
// divide, Num Lock, the right Ctrl and Alt, Break and the browser and media
// keys. A program that reads scan codes takes an arrow key without it for
// the keypad's.
bool IsExtendedKey(int32_t virtualKey);

// Those keys by virtual-key code, in ranges.
struct KeyRange {
  int32_t first;
  int32_t last;
};
inline constexpr KeyRange kExtendedKeys[] = {
    {0x03, 0x03},  // VK_CANCEL (Break)
    {0x21, 0x28},  // VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN
    {0x2C, 0x2E},  // VK_SNAPSHOT, VK_INSERT, VK_DELETE
    {0x5B, 0x5D},  // VK_LWIN, VK_RWIN, VK_APPS
    {0x6F, 0x6F},  // VK_DIVIDE
    {0x90, 0x90},  // VK_NUMLOCK
    {0xA3, 0xA3},  // VK_RCONTROL
    {0xA5, 0xB7},  // VK_RMENU, the browser, volume, media and launch keys
};

enum class WindowShowState { Normal, Minimised, Maximised };

// The environment of the actions. The Win32 side implements it over the
// menu window; tests use a fake.
class ActionHost {
 public:
  virtual ~ActionHost() = default;

  // Replaces the clipboard's contents with `cp932`, as Unicode text converted
  // with code page 932, so that every program pastes the same characters.
  // False when the clipboard cannot be opened (another program holds it) or
  // written; the clipboard is then left as it was.
  virtual bool PutClipboardText(std::string_view cp932) = 0;

  // Hides the menu window (it stays the open modal window until the tap
  // handler returns).
  virtual void HideMenu() = 0;

  // Starts the command line (Shift-JIS, converted with code page 932) shown
  // with SW_SHOW, as the system's simple program start does. A failure is
  // not reported.
  virtual void StartProgram(std::string_view commandLine) = 0;

  // The shell's "open" verb on the address (Shift-JIS, converted with code
  // page 932), owned by the menu window, no parameters, no working folder,
  // SW_SHOWMAXIMIZED. A failure is not reported.
  virtual void OpenAddress(std::string_view address) = 0;

  // ShowWindow with one of kSwMinimize, kSwShowMaximized, kSwShowNormal.
  virtual void ShowWindow(platform::WindowHandle window, int32_t showCommand) = 0;

  // Sends WM_CLOSE (wParam 0, lParam 0) and waits until the window has
  // handled it, but at most `timeoutMs` and not at all for a hung window
  // (SendMessageTimeout with SMTO_ABORTIFHUNG), so that a target stuck in a
  // dialog cannot freeze the assistant.
  virtual void RequestClose(platform::WindowHandle window, int32_t timeoutMs) = 0;

  // The window's outer rectangle in screen coordinates; nullopt when it
  // cannot be read (the window has gone, or none was set).
  virtual std::optional<platform::Rect> WindowRect(platform::WindowHandle window) = 0;

  // Minimised (IsIconic), maximised (IsZoomed) or neither.
  virtual WindowShowState ShowStateOf(platform::WindowHandle window) = 0;

  // The top-level window that the system finds at the screen point `at`
  // (the root of the innermost window there), or 0.
  virtual platform::WindowHandle RootWindowAt(platform::Point at) = 0;

  // The window's answer to WM_NCHITTEST at the screen point `at`, waited
  // for at most `timeoutMs` and not at all for a hung window; nullopt when
  // none came.
  virtual std::optional<int32_t> HitTest(platform::WindowHandle window, platform::Point at, int32_t timeoutMs) = 0;

  // The scan code that the keyboard layout gives to a virtual key
  // (MapVirtualKeyA with map type 0).
  virtual int32_t ScanCode(int32_t virtualKey) = 0;

  // A pasted text has entered the HistoryMenu; the program writes the ring
  // to its file soon after.
  virtual void RecentTextRecorded() {}

  // The integrity levels of this program and of the process that owns
  // `window` (see input_integrity.h); nothing when unknown.
  virtual std::optional<int32_t> OwnIntegrityLevel() = 0;
  virtual std::optional<int32_t> IntegrityLevelOf(platform::WindowHandle window) = 0;
};

// The kinds whose action sends input or messages to the action window (a
// text, keys, a window operation); a program start and an address do not.
bool SendsToActionWindow(ItemKind kind);

// The end of an action. With an error message the window shows it in an
// error box; the menu then stays open unless the action had hidden it
// already. Without one the menu closes.
struct ActionOutcome {
  std::string errorMessage;  // UTF-8
  bool menuHidden = false;
  bool ClosesMenu() const { return errorMessage.empty() || menuHidden; }
};

// Shown when the clipboard stays busy; then no Ctrl+V is typed.
extern const std::string_view kClipboardBusyMessage;
// Shown when a grab (window operations 5 to 7) presses nothing.
extern const std::string_view kGrabMinimisedMessage;
extern const std::string_view kGrabMaximisedMessage;
extern const std::string_view kGrabCoveredMessage;
extern const std::string_view kGrabNoFrameMessage;
extern const std::string_view kGrabNoAnswerMessage;

// Where window operation 5 (title bar), 6 (lower-left corner) or 7
// (lower-right corner) presses on `window`, whose outer rectangle is `rect`,
// or why it presses nowhere. The point must belong to the window (the
// top-level window there is `window` itself, not one that covers it) and
// the window must answer the operation's hit-test code there: HTCAPTION,
// HTBOTTOMLEFT, HTBOTTOMRIGHT. The title bar is looked for downwards from
// 5 pixels below the top, past the top resize band. Asks `host` only
// RootWindowAt and HitTest.
struct GrabPoint {
  std::optional<platform::Point> point;
  std::string_view refusal;  // when there is no point
};
GrabPoint FindGrabPoint(int32_t operation, platform::Rect rect, platform::WindowHandle window, ActionHost& host);

class ActionRunner {
 public:
  // `menus` and `settings` are the resident program's own: a pasted text
  // enters the HistoryMenu (menu 1) at slot iBast16. All four references
  // must outlive the runner.
  ActionRunner(MenuTable& menus, SettingsRecord& settings, ActionHost& host, platform::InputPlayer& player);

  // The record of the tapped row and the row's text (its DisplayName). The
  // first of the tags "[F:]", "[K:]", "[I:]", "[W:]", "[M:]" found anywhere
  // decides the kind; the body is what follows that tag's first occurrence.
  // A record without any tag does nothing and the menu closes. When the
  // action window belongs to a process that the system keeps this
  // program's input from (run as administrator), nothing is sent, put on
  // the clipboard or recorded, and the outcome says why.
  ActionOutcome RunItem(std::string_view record, std::string_view caption, platform::WindowHandle actionWindow);

 private:
  ActionOutcome PasteText(std::string_view body, std::string_view caption, platform::WindowHandle window);
  ActionOutcome SendShortcut(std::string_view body, platform::WindowHandle window);
  ActionOutcome OperateWindow(std::string_view body, platform::WindowHandle window);
  ActionOutcome GrabWindow(int32_t operation, platform::WindowHandle window);
  bool PutOnClipboardWithRetry(std::string_view text);

  // A key as it is sent: with the scan code that the layout gives it (the
  // modifiers with that of their left-hand key), both down and up.
  struct KeyStroke {
    int32_t key;
    int32_t scan;
    bool extended;
    platform::InputStep Down() const { return platform::KeyDown(key, scan, extended); }
    platform::InputStep Up() const { return platform::KeyUp(key, scan, extended); }
  };
  KeyStroke Key(int32_t virtualKey);
  KeyStroke Modifier(int32_t virtualKey, int32_t scanKey);

  MenuTable& menus_;
  SettingsRecord& settings_;
  ActionHost& host_;
  platform::InputPlayer& player_;
};

}  // namespace qpad::resident::menu
