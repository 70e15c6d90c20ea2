/*
 * Finds and inspects the windows of another process. Top-level windows are found by enumerating
 * all of them and matching owner process, class and, optionally, visibility. The other functions
 * read text, rectangle, style, region and screen colour, or post clicks. Text is read with a
 * five-second timeout that gives up on a hung window.
 */
#include "tests/e2e/support/window_probe.h"

#include <vector>

#include "platform/text_codec.h"
#include "platform/win32/unique_handle.h"

namespace qpad::e2e {
namespace {

// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

// Carries the criteria into the callback and the first match out; found stays null when nothing
// matches.
struct Search {
  DWORD processId;
  const wchar_t* className;
  bool visibleOnly;
  HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId) return TRUE;
  if (search->visibleOnly && !::IsWindowVisible(window)) return TRUE;
  wchar_t name[256] = {};
  ::GetClassNameW(window, name, 256);
  if (std::wstring(name) != search->className) return TRUE;
  search->found = window;
  // FALSE stops the enumeration, so the first match in enumeration order is kept.
  return FALSE;
}

HWND FindTopLevel(DWORD processId, const wchar_t* className, bool visibleOnly) {
  Search search{processId, className, visibleOnly, nullptr};
  ::EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const wchar_t* className) {
  return FindTopLevel(processId, className, /*visibleOnly=*/false);
}

HWND FindVisibleProcessWindow(DWORD processId, const wchar_t* className) {
  return FindTopLevel(processId, className, /*visibleOnly=*/true);
}

std::string WindowText(HWND window) {
  DWORD_PTR length = 0;
  // On a timeout or a hung window the result is empty.
  if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  std::vector<wchar_t> text(length + 1);
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
  // Only the characters reported as copied are converted, leaving out the terminating null.
  return platform::WideToUtf8(std::wstring(text.data(), copied));
}

bool IsVisible(HWND window) { return ::IsWindowVisible(window) != FALSE; }

RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

bool HasExStyle(HWND window, DWORD exStyle) {
  return (static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)) & exStyle) == exStyle;
}

std::optional<RECT> WindowRegionBox(HWND window) {
  platform::win32::UniqueGdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
  int kind = ::GetWindowRgn(window, region.Get());
  if (kind == ERROR || kind == NULLREGION) return std::nullopt;
  RECT box{};
  ::GetRgnBox(region.Get(), &box);
  return box;
}

COLORREF ScreenPixel(POINT at) {
  HDC screen = ::GetDC(nullptr);
  COLORREF colour = ::GetPixel(screen, at.x, at.y);
  ::ReleaseDC(nullptr, screen);
  return colour;
}

bool WindowCovers(HWND window, POINT at) {
  RECT bounds = WindowRect(window);
  if (!::PtInRect(&bounds, at)) return false;
  platform::win32::UniqueGdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
  int kind = ::GetWindowRgn(window, region.Get());
  if (kind == ERROR) return true;  // no region: the whole rectangle
  // The region is in window coordinates, so the point is shifted by the window's corner: a window
  // at (100, 200) tests screen point (150, 260) as (50, 60).
  return ::PtInRegion(region.Get(), at.x - bounds.left, at.y - bounds.top) != FALSE;
}

HWND FindMessageBox(DWORD processId) { return FindTopLevel(processId, L"#32770", /*visibleOnly=*/true); }

std::string MessageBoxText(HWND box) {
  HWND text = ::GetDlgItem(box, kMessageBoxTextId);
  return text ? WindowText(text) : std::string();
}

void PressOk(HWND box) { PressButton(box, IDOK); }

// Posted, so the call returns without waiting for the box to act on the click.
void PressButton(HWND box, int id) {
  ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, id)));
}

}  // namespace qpad::e2e
