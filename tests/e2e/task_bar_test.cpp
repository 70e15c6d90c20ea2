// Qpad has no task-bar button. Windows gives a button to a visible top-level
// window that has no owner and no WS_EX_TOOLWINDOW, or that has
// WS_EX_APPWINDOW; Wine's task bar lists every unowned window that was
// visible when it last looked, tool window or not. So every window of Qpad
// that is ever shown has an owner and none asks for a button; the one
// unowned window, their owner, is never shown. The bench's task bar is
// read too: its buttons are children of "Shell_TrayWnd" whose identifier is
// the window they stand for.
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "tests/e2e/qpad_e2e_test.h"

namespace qpad::e2e {
namespace {

using resident::menu::RowId;

struct TopLevelWindow {
  HWND window;
  std::string className;
  HWND owner;
  LONG_PTR exStyle;
  bool visible;
};

std::vector<TopLevelWindow> TopLevelWindowsOf(DWORD processId) {
  struct Search {
    DWORD processId;
    std::vector<TopLevelWindow> found;
  } search{processId, {}};
  ::EnumWindows(
      [](HWND window, LPARAM parameter) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(parameter);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner != search.processId) return TRUE;
        wchar_t className[128] = {};
        ::GetClassNameW(window, className, 128);
        search.found.push_back({window, platform::WideToUtf8(className), ::GetWindow(window, GW_OWNER),
                                ::GetWindowLongPtrW(window, GWL_EXSTYLE), ::IsWindowVisible(window) != FALSE});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The windows that the bench's task bar shows a button for.
std::vector<HWND> TaskBarButtonWindows() {
  std::vector<HWND> windows;
  HWND bar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
  for (HWND button = ::GetWindow(bar, GW_CHILD); button; button = ::GetWindow(button, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(button)) continue;
    if (HWND stands = reinterpret_cast<HWND>(::GetWindowLongPtrW(button, GWLP_ID)); ::IsWindow(stands))
      windows.push_back(stands);
  }
  return windows;
}

class TaskBar : public QpadE2eTest {
 protected:
  // Every top-level window of Qpad: none with WS_EX_APPWINDOW, every one
  // but the hidden owner owned by it; and no button of the bench's task bar
  // stands for one of them.
  void ExpectNoButton(const ChildProcess& qpad, const std::string& when) {
    SCOPED_TRACE(when);
    for (HWND button : TaskBarButtonWindows()) {
      DWORD processId = 0;
      ::GetWindowThreadProcessId(button, &processId);
      wchar_t className[128] = {};
      ::GetClassNameW(button, className, 128);
      EXPECT_NE(processId, qpad.Id()) << "a task-bar button \"" << WindowText(button) << "\" for Qpad's "
                                      << platform::WideToUtf8(className);
    }
    const std::vector<TopLevelWindow> windows = TopLevelWindowsOf(qpad.Id());
    HWND owner = nullptr;
    for (const TopLevelWindow& w : windows)
      if (w.className == "TQpadOwner") owner = w.window;
    EXPECT_NE(owner, nullptr) << "no hidden owner window";
    for (const TopLevelWindow& w : windows) {
      SCOPED_TRACE(w.className);
      EXPECT_EQ(w.exStyle & WS_EX_APPWINDOW, 0);
      if (w.window == owner) {
        EXPECT_FALSE(w.visible);
        EXPECT_EQ(w.owner, nullptr);
        EXPECT_NE(w.exStyle & WS_EX_TOOLWINDOW, 0);
      } else if (w.className == "TFrm_MSup" || w.className == "TFrm_PopMenu" || w.className == "TAboutBox") {
        EXPECT_TRUE(owner && w.owner == owner) << "not owned by the hidden owner";
      } else {
        // The system's own windows of the process (a tooltip, the input
        // method's): owned or never shown.
        EXPECT_TRUE(w.owner != nullptr || !w.visible) << "unowned and visible";
      }
    }
  }
};

TEST_F(TaskBar, NoWindowOfQpadGetsAButton) {
  ChildProcess& qpad = StartRunningQpad();
  HWND panel = MainWindowOf(qpad);
  // The first tick hides the panel that start-up showed off the screen.
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(panel); }));
  Screenshot("started");
  ExpectNoButton(qpad, "started");

  pointer.Tap({500, 400});
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(panel); }));
  ExpectNoButton(qpad, "panel shown");

  HWND menu = OpenSystemPage(qpad);
  ASSERT_NE(menu, nullptr);
  TapChild(menu, RowId(5));  // the version box
  HWND about = FindProcessWindow(qpad.Id(), L"TAboutBox");
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(about); }));
  Screenshot("about-box");
  ExpectNoButton(qpad, "about box over the menu");
}

}  // namespace
}  // namespace qpad::e2e
