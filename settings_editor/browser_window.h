#pragma once
// Which top-level window is the web browser that the user looked at last,
// and the page title that its caption shows. Edge and Chrome draw their
// windows with the class "Chrome_WidgetWin_1", which many other programs
// built on the same engine share, so the program's executable tells them
// apart; Firefox's class "MozillaWindowClass" is shared with Thunderbird.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qpad::editor {

enum class BrowserKind { Chrome, Edge, Firefox };

// A top-level window as the window list gives it, in z-order, topmost first.
struct TopLevelWindow {
  std::string className;
  std::string executable;  // file name of the process's program, any case
  std::string caption;     // UTF-8
  bool visible = false;
  bool toolWindow = false;  // a palette or a pop-up, never a browser's main window
  bool owned = false;       // a browser's own menus and bubbles have an owner
  bool ours = false;        // a window of this program
};

// The browser that a window of this class and program belongs to, if any.
std::optional<BrowserKind> BrowserKindOf(std::string_view className, std::string_view executable);

// The browser's name for messages ("Microsoft Edge" ...).
const char* BrowserName(BrowserKind kind);

// Whether the browser shows an address without its "https://".
bool HidesHttpsScheme(BrowserKind kind);

// The browser window that was active last before this program's own: the
// first visible, unowned main window of a browser below this program's
// topmost window in z-order (from the top when none of ours is listed).
// Its index in `windows`.
std::optional<size_t> ChooseBrowserWindow(const std::vector<TopLevelWindow>& windows);

// The page title in a browser's caption, UTF-8: without the browser's own
// part (" - Google Chrome", " - <profile> - Microsoft Edge" with Edge's
// count of further tabs, " — Mozilla Firefox" and its private-window and
// edition forms); for a caption without it, the part before the last
// " - ", or the whole caption.
std::string TitleFromCaption(BrowserKind kind, std::string_view caption);

}  // namespace qpad::editor
