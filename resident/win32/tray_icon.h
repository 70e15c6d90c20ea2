#pragma once
// Qpad's icon in the notification area (abfTrayIcon1): added once start-up
// has succeeded, removed at exit, and added again when the taskbar is made
// anew (Explorer restarted), so that the user is never left without it.
// The icon's mouse messages reach the window as the callback message, the
// mouse message in the low word of its long parameter.

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/unique_handle.h"

namespace qpad::resident::win32 {

class TrayIcon {
 public:
  TrayIcon() = default;
  ~TrayIcon() { Remove(); }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Shows `icon` with the tool-tip `tip` for `window`. False when the
  // notification area refused it (there may be no taskbar yet): Restore
  // tries again (TrayRetry says when).
  bool Add(HWND window, UINT callbackMessage, platform::win32::UniqueIcon icon, const wchar_t* tip);
  // Puts the icon back if it is wanted (the taskbar has been made anew, or
  // an add failed); true when it is there.
  bool Restore();
  void Remove();

 private:
  NOTIFYICONDATAW data_{};
  platform::win32::UniqueIcon icon_;
  bool wanted_ = false;
};

// The message that the taskbar broadcasts when it has been made anew.
UINT TaskbarCreatedMessage();

}  // namespace qpad::resident::win32
