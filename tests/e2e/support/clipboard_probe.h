#pragma once
// The clipboard as another program sees it: its text, set and read as
// Unicode, and a hold that keeps it open as a busy program would.

#include <windows.h>

#include <optional>
#include <string>

namespace qpad::e2e {

// The clipboard's Unicode text (UTF-8); nullopt when it holds none or
// cannot be opened.
std::optional<std::string> ClipboardText();
// Replaces the clipboard's contents with `utf8Text`; false when it is busy.
bool SetClipboardText(const std::string& utf8Text);

// Keeps the clipboard open while it lives.
class ClipboardHold {
 public:
  ClipboardHold() : open_(::OpenClipboard(nullptr) != FALSE) {}
  ~ClipboardHold() { Release(); }
  ClipboardHold(const ClipboardHold&) = delete;
  ClipboardHold& operator=(const ClipboardHold&) = delete;

  bool Held() const { return open_; }
  void Release() {
    if (open_) ::CloseClipboard();
    open_ = false;
  }

 private:
  bool open_;
};

}  // namespace qpad::e2e
