#pragma once
// The sources of "URLを取得する" on Windows: the browser's DDE service, the
// address bar of the browser window that was active last (UI Automation),
// and the clipboard. settings_editor/address_capture.h decides their order.

#include <windows.h>

#include "settings_editor/address_capture.h"

namespace qpad::editor::win32 {

// Asks the running web browser, over DDE, for the address and the title of
// the page it shows. Blocks the calling thread until the browser answers or
// the request times out (10 s).
CaptureResult CaptureBrowserPage();

class DdeBrowserWin32 : public DdeBrowser {
 public:
  CaptureResult Capture() override { return CaptureBrowserPage(); }
};

// The address bar of the Edge, Chrome or Firefox window below `editor` in
// z-order, read through UI Automation on a thread of its own. The editor's
// window is disabled and keeps painting while it waits, 10 s at most.
class AddressBarWin32 : public BrowserAddressBar {
 public:
  explicit AddressBarWin32(HWND editor) : editor_(editor) {}
  AddressBarResult Read() override;

 private:
  HWND editor_;
};

// The clipboard's Unicode text.
class ClipboardWin32 : public ClipboardText {
 public:
  explicit ClipboardWin32(HWND owner) : owner_(owner) {}
  std::optional<std::string> Text() override;

 private:
  HWND owner_;
};

}  // namespace qpad::editor::win32
