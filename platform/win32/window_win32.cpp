/*
 * Registers one window class per class name and sends every message of those windows through one
 * static procedure to the Window object that created them. The object's address travels as
 * CreateWindowEx's creation parameter and is stored in the window's user data at WM_NCCREATE. It
 * is cleared again after WM_NCDESTROY has been handled. An exception from a handler turns into the
 * system's default handling of that message.
 */
#include "platform/win32/window.h"

#include "platform/win32/window_handles.h"

namespace qpad::platform::win32 {
namespace {

bool RegisterOnce(const WindowDescription& description, WNDPROC procedure) {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // A name that is already registered is reused as it stands, so a later description's background
  // has no effect for that class.
  if (::GetClassInfoExW(instance, description.className, &existing)) return true;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = description.background;
  windowClass.lpszClassName = description.className;
  return ::RegisterClassExW(&windowClass) != 0;
}

}  // namespace

Window::~Window() {
  // Inside this base destructor the object's dynamic type is Window, so the messages that
  // destruction sends reach Window::HandleMessage and the system's defaults; WM_NCDESTROY then
  // clears handle_.
  if (handle_) ::DestroyWindow(handle_);
}

bool Window::CreateNativeWindow(const WindowDescription& description) {
  if (!RegisterOnce(description, &Window::Procedure)) return false;
  const RECT& r = description.bounds;
  // The handle is stored by the procedure at WM_NCCREATE, so the object
  // already sees the messages sent during creation.
  HMENU menuOrId = (description.style & WS_CHILD) ? ChildIdAsMenu(description.controlId) : nullptr;
  // Width and height come from the bounds, e.g. {10, 20, 310, 220} gives a 300 by 200 window at
  // 10, 20; `this` becomes the creation parameter read at WM_NCCREATE.
  return ::CreateWindowExW(description.exStyle, description.className, description.caption, description.style, r.left,
                           r.top, r.right - r.left, r.bottom - r.top, description.owner, menuOrId,
                           ::GetModuleHandleW(nullptr), this) != nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) { return Default(message, wParam, lParam); }

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->handle_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  // Any message that arrives before WM_NCCREATE finds no object here and goes to the system's
  // default handler.
  auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  try {
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    result = ::DefWindowProcW(window, message, wParam, lParam);
  }
  // The pointer is cleared only after the handler has seen WM_NCDESTROY, and the cleared handle_
  // keeps ~Window from destroying the window a second time.
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
  }
  return result;
}

}  // namespace qpad::platform::win32
