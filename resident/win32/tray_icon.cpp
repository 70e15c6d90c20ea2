#include "resident/win32/tray_icon.h"

#include <cwchar>
#include <utility>

namespace qpad::resident::win32 {

bool TrayIcon::Add(HWND window, UINT callbackMessage, platform::win32::UniqueIcon icon, const wchar_t* tip) {
  icon_ = std::move(icon);
  data_ = {};
  data_.cbSize = sizeof data_;
  data_.hWnd = window;
  data_.uID = 1;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = callbackMessage;
  data_.hIcon = icon_.Get();
  std::wcsncpy(data_.szTip, tip, sizeof data_.szTip / sizeof data_.szTip[0] - 1);
  wanted_ = true;
  return Restore();
}

bool TrayIcon::Restore() {
  if (!wanted_) return false;
  if (::Shell_NotifyIconW(NIM_ADD, &data_)) return true;
  // A busy shell can time out and still add the icon: then the add is
  // refused as a duplicate, and a modify finds it there.
  return ::Shell_NotifyIconW(NIM_MODIFY, &data_) != FALSE;
}

void TrayIcon::Remove() {
  if (!wanted_) return;
  wanted_ = false;
  ::Shell_NotifyIconW(NIM_DELETE, &data_);
}

UINT TaskbarCreatedMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

}  // namespace qpad::resident::win32
