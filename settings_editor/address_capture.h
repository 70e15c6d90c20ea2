#pragma once
// "URLを取得する": where the page's address and title are taken from, in
// order, and what the item editor then shows. First the browser's DDE
// service "IExplore" (which only Internet Explorer answered); when no DDE
// server answers, the address bar of the Edge, Chrome or Firefox window
// that was active last, read through UI Automation; when that fails too,
// an address on the clipboard. Each source is an interface, so that the
// order and the messages are decided here without the window system.

#include <optional>
#include <string>

#include "settings_editor/browser_reply.h"
#include "settings_editor/browser_window.h"

namespace qpad::editor {

// The DDE request (Shift-JIS bytes in the page, as the browser sent them).
class DdeBrowser {
 public:
  virtual ~DdeBrowser() = default;
  virtual CaptureResult Capture() = 0;
};

// Why the address bar of a browser window could not be read.
enum class AddressBarFailure {
  NoBrowserWindow,  // no Edge, Chrome or Firefox window is open
  NoAddressBar,     // the window showed no address bar to UI Automation
  TimedOut,         // the browser did not answer in time
};

struct AddressBarReading {
  BrowserKind browser = BrowserKind::Chrome;
  std::string caption;  // UTF-8, the window's caption
  std::string address;  // UTF-8, the address bar's text as shown
};

struct AddressBarResult {
  std::optional<AddressBarReading> reading;  // set on success
  AddressBarFailure failure = AddressBarFailure::NoBrowserWindow;
  BrowserKind browser = BrowserKind::Chrome;  // the window found, for NoAddressBar and TimedOut
};

// The browser window chosen by ChooseBrowserWindow and its address bar.
class BrowserAddressBar {
 public:
  virtual ~BrowserAddressBar() = default;
  virtual AddressBarResult Read() = 0;
};

class ClipboardText {
 public:
  virtual ~ClipboardText() = default;
  virtual std::optional<std::string> Text() = 0;  // UTF-8; nullopt when it holds no text
};

enum class PageSource { Dde, AddressBar, Clipboard };

// What the item editor does with the boxes after "URLを取得する".
struct CaptureOutcome {
  std::optional<PageSource> source;  // where the address came from; none on failure
  std::optional<std::string> url;    // UTF-8, the URL box's new text
  std::optional<std::string> name;   // UTF-8, the name box's new text; none: it stays
  std::string message;               // UTF-8, to show; empty when there is nothing to say
};

// Asks the sources in order and decides what to show. An address that
// fails the item editor's address check, or a page's title that fails its
// name check, is refused with the editor's own message (a refused title
// leaves the name to the user but still fills the address).
CaptureOutcome CapturePage(DdeBrowser& dde, BrowserAddressBar& addressBar, ClipboardText& clipboard);

}  // namespace qpad::editor
