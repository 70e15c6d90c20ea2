/*
 * Carries out the menu actions' requests to the system for the menu window: the clipboard,
 * starting programs, opening addresses, showing, closing and hit-testing other windows, scan codes
 * and integrity levels. The static asserts pin the menu code's own constants to the Win32 values
 * they are passed as, so any drift fails at compile time.
 */
#include "resident/win32/action_host_win32.h"

#include <windows.h>
#include <shellapi.h>

#include <iterator>

#include "platform/text_codec.h"
#include "platform/win32/clipboard.h"
#include "platform/win32/integrity_level.h"
#include "platform/win32/program_start.h"
#include "platform/win32/window_handles.h"
#include "resident/menu/input_integrity.h"

namespace qpad::resident::win32 {
namespace {

using menu::kExtendedKeys;
using menu::kHtBottomLeft;
using menu::kHtBottomRight;
using menu::kHtCaption;
using menu::kHtTop;
using menu::kHtTopLeft;
using menu::kHtTopRight;
using menu::kIntegrityHigh;
using menu::kIntegrityLow;
using menu::kIntegrityMedium;
using menu::kIntegritySystem;
using menu::kSwMinimize;
using menu::kSwShowMaximized;
using menu::kSwShowNormal;
using menu::kVkControl;
using menu::kVkLControl;
using menu::kVkLMenu;
using menu::kVkLShift;
using menu::kVkMenu;
using menu::kVkShift;
using menu::kVkSpace;
using menu::kVkV;
using menu::WindowShowState;
using platform::win32::AsHwnd;
using platform::win32::AsWindowHandle;

static_assert(kVkShift == VK_SHIFT && kVkControl == VK_CONTROL && kVkMenu == VK_MENU);
static_assert(kVkLShift == VK_LSHIFT && kVkLControl == VK_LCONTROL && kVkLMenu == VK_LMENU);
static_assert(kVkSpace == VK_SPACE && kVkV == 'V');
// The ends of each range of extended keys, and the keys they hold in order.
static_assert(kExtendedKeys[0].first == VK_CANCEL && kExtendedKeys[0].last == VK_CANCEL);
// A range holds every code from first to last, so these asserts also pin the keys in between:
// VK_PRIOR to VK_DOWN covers PRIOR, NEXT, END, HOME, LEFT, UP, RIGHT and DOWN.
static_assert(kExtendedKeys[1].first == VK_PRIOR && kExtendedKeys[1].last == VK_DOWN);
static_assert(VK_NEXT == VK_PRIOR + 1 && VK_END == VK_PRIOR + 2 && VK_HOME == VK_PRIOR + 3 && VK_LEFT == VK_PRIOR + 4 &&
              VK_UP == VK_PRIOR + 5 && VK_RIGHT == VK_PRIOR + 6);
static_assert(kExtendedKeys[2].first == VK_SNAPSHOT && kExtendedKeys[2].last == VK_DELETE &&
              VK_INSERT == VK_SNAPSHOT + 1);
static_assert(kExtendedKeys[3].first == VK_LWIN && kExtendedKeys[3].last == VK_APPS && VK_RWIN == VK_LWIN + 1);
static_assert(kExtendedKeys[4].first == VK_DIVIDE && kExtendedKeys[4].last == VK_DIVIDE);
static_assert(kExtendedKeys[5].first == VK_NUMLOCK && kExtendedKeys[5].last == VK_NUMLOCK);
static_assert(kExtendedKeys[6].first == VK_RCONTROL && kExtendedKeys[6].last == VK_RCONTROL);
// The last range runs from VK_RMENU through the browser keys to VK_LAUNCH_APP2.
static_assert(kExtendedKeys[7].first == VK_RMENU && kExtendedKeys[7].last == VK_LAUNCH_APP2 &&
              VK_BROWSER_BACK > VK_RMENU);
// Adding a ninth range fails here until its ends are asserted too.
static_assert(std::size(kExtendedKeys) == 8, "each range above is pinned");
static_assert(kSwShowNormal == SW_SHOWNORMAL && kSwShowMaximized == SW_SHOWMAXIMIZED && kSwMinimize == SW_MINIMIZE);
static_assert(kHtCaption == HTCAPTION && kHtTop == HTTOP && kHtTopLeft == HTTOPLEFT && kHtTopRight == HTTOPRIGHT);
static_assert(kHtBottomLeft == HTBOTTOMLEFT && kHtBottomRight == HTBOTTOMRIGHT);
// The integrity levels must equal the system's mandatory-label RIDs.
static_assert(kIntegrityLow == SECURITY_MANDATORY_LOW_RID && kIntegrityMedium == SECURITY_MANDATORY_MEDIUM_RID);
static_assert(kIntegrityHigh == SECURITY_MANDATORY_HIGH_RID && kIntegritySystem == SECURITY_MANDATORY_SYSTEM_RID);

}  // namespace

bool Win32ActionHost::PutClipboardText(std::string_view cp932) {
  // Converts the CP932 text to UTF-16 and passes the menu window's handle along to the clipboard
  // helper.
  return platform::win32::PutClipboardText(menuWindow_.Handle(), platform::Cp932ToWide(cp932));
}

void Win32ActionHost::HideMenu() { ::ShowWindow(menuWindow_.Handle(), SW_HIDE); }

void Win32ActionHost::StartProgram(std::string_view commandLine) {
  // The command line is converted from CP932 to UTF-16 first, and the started program is shown
  // with SW_SHOW.
  platform::win32::StartCommandLine(platform::Cp932ToWide(commandLine), SW_SHOW);
}

// Uses the shell's open verb, so the address goes to whatever handler the system has for it, shown
// maximized.
void Win32ActionHost::OpenAddress(std::string_view address) {
  ::ShellExecuteW(menuWindow_.Handle(), L"open", platform::Cp932ToWide(address).c_str(), L"", L"", SW_SHOWMAXIMIZED);
}

void Win32ActionHost::ShowWindow(platform::WindowHandle window, int32_t showCommand) {
  // Without waiting for the window's program: a hung target must not
  // freeze the assistant.
  ::ShowWindowAsync(AsHwnd(window), showCommand);
}

void Win32ActionHost::RequestClose(platform::WindowHandle window, int32_t timeoutMs) {
  // WM_CLOSE asks rather than forces, so the program may prompt or refuse. A hung window is
  // skipped at once, and the outcome is not reported.
  DWORD_PTR ignored = 0;
  ::SendMessageTimeoutW(AsHwnd(window), WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, static_cast<UINT>(timeoutMs), &ignored);
}

std::optional<platform::Rect> Win32ActionHost::WindowRect(platform::WindowHandle window) {
  RECT rect;
  // A zero handle or a window that is already destroyed gives nothing instead of a stale
  // rectangle.
  if (!window || !::IsWindow(AsHwnd(window)) || !::GetWindowRect(AsHwnd(window), &rect)) return std::nullopt;
  return platform::Rect{rect.left, rect.top, rect.right, rect.bottom};
}

WindowShowState Win32ActionHost::ShowStateOf(platform::WindowHandle window) {
  // Minimised is tested first, so a minimized window that was maximized still reports Minimised.
  if (::IsIconic(AsHwnd(window))) return WindowShowState::Minimised;
  if (::IsZoomed(AsHwnd(window))) return WindowShowState::Maximised;
  return WindowShowState::Normal;
}

platform::WindowHandle Win32ActionHost::RootWindowAt(platform::Point at) {
  // A child control under the point is climbed to its top-level window with GA_ROOT; when nothing
  // is under the point, the result is 0.
  HWND found = ::WindowFromPoint(POINT{at.x, at.y});
  if (!found) return 0;
  return AsWindowHandle(::GetAncestor(found, GA_ROOT));
}

std::optional<int32_t> Win32ActionHost::HitTest(platform::WindowHandle window, platform::Point at, int32_t timeoutMs) {
  // Example: x = -5 on a monitor left of the primary becomes SHORT -5, then WORD 0xFFFB, which the
  // receiver reads back as -5.
  DWORD_PTR answer = 0;
  // The point goes as two signed 16-bit halves, as the system sends it.
  const LPARAM point =
      MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(at.x)), static_cast<WORD>(static_cast<SHORT>(at.y)));
  // A timeout or a hung window gives nothing rather than a code.
  if (!::SendMessageTimeoutW(AsHwnd(window), WM_NCHITTEST, 0, point, SMTO_ABORTIFHUNG, static_cast<UINT>(timeoutMs),
                             &answer))
    return std::nullopt;
  // The answer is a signed code (HTERROR is -2, HTTRANSPARENT -1).
  return static_cast<int32_t>(static_cast<LRESULT>(answer));
}

int32_t Win32ActionHost::ScanCode(int32_t virtualKey) {
  // Returns 0 for a key that has no scan code.
  return static_cast<int32_t>(::MapVirtualKeyA(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC));
}

std::optional<int32_t> Win32ActionHost::OwnIntegrityLevel() { return platform::win32::OwnIntegrityLevel(); }

std::optional<int32_t> Win32ActionHost::IntegrityLevelOf(platform::WindowHandle window) {
  return platform::win32::IntegrityLevelOfWindow(AsHwnd(window));
}

}  // namespace qpad::resident::win32
