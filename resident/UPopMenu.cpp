#include "resident/UPopMenu.h"

namespace qpad::resident {

bool TFrm_PopMenu::Create() {
  platform::win32::WindowDescription description;
  description.className = L"TFrm_PopMenu";
  description.caption = L"Quillpad";
  description.style = WS_POPUP | WS_BORDER;
  description.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  description.background = ::GetSysColorBrush(COLOR_BTNFACE);
  return CreateNativeWindow(description);
}

bool TFrm_PopMenu::ShowModal(const MenuRequest& request) {
  if (open_) return false;
  open_ = true;
  pressed_ = false;
  results_ = {};
  ::SetWindowPos(Handle(), HWND_TOPMOST, request.MenuLeft, request.MenuTop, 160, 120, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  MSG message;
  while (open_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  if (open_ && message.message == WM_QUIT) ::PostQuitMessage(static_cast<int>(message.wParam));
  ::ShowWindow(Handle(), SW_HIDE);
  open_ = false;
  return true;
}

LRESULT TFrm_PopMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      return 0;
    case WM_LBUTTONUP:
      if (pressed_) open_ = false;
      return 0;
    case WM_CLOSE:
      open_ = false;
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qpad::resident
