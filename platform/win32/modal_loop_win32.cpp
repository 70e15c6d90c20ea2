#include "platform/win32/modal_loop.h"

#include <vector>

namespace qpad::platform::win32 {
namespace {

struct Collect {
  HWND except;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
  auto* collect = reinterpret_cast<Collect*>(data);
  if (window != collect->except && ::IsWindowVisible(window) && ::IsWindowEnabled(window))
    collect->windows.push_back(window);
  return TRUE;
}

// Disables the thread's other windows for its lifetime.
class DisabledWindows {
 public:
  explicit DisabledWindows(HWND except) {
    Collect collect{except, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&collect));
    windows_ = std::move(collect.windows);
    for (HWND window : windows_) ::EnableWindow(window, FALSE);
  }
  ~DisabledWindows() {
    for (HWND window : windows_)
      if (::IsWindow(window)) ::EnableWindow(window, TRUE);
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  std::vector<HWND> windows_;
};

}  // namespace

void RunModalLoop(HWND window, const std::function<bool()>& closed, bool dialogKeys) {
  DisabledWindows disabled(window);
  while (!closed()) {
    MSG message;
    BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got == -1) return;
    if (dialogKeys && ::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace qpad::platform::win32
