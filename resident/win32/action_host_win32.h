#pragma once
// The menu actions' environment over Win32: the clipboard, program starts,
// the shell's "open", show commands and the close request to other
// programs' windows. Texts arrive as Shift-JIS and are converted with code
// page 932, whatever the system's code page.

#include <functional>
#include <utility>

#include "platform/win32/window.h"
#include "resident/menu/action_runner.h"

namespace qpad::resident::win32 {

class Win32ActionHost final : public menu::ActionHost {
 public:
  // `menuWindow` owns the clipboard contents and the shell's windows, and is
  // the window that HideMenu hides.
  explicit Win32ActionHost(const platform::win32::Window& menuWindow) : menuWindow_(menuWindow) {}

  bool PutClipboardText(std::string_view cp932) override;
  void HideMenu() override;
  void StartProgram(std::string_view commandLine) override;
  void OpenAddress(std::string_view address) override;
  void ShowWindow(platform::WindowHandle window, int32_t showCommand) override;
  void RequestClose(platform::WindowHandle window, int32_t timeoutMs) override;
  std::optional<platform::Rect> WindowRect(platform::WindowHandle window) override;
  menu::WindowShowState ShowStateOf(platform::WindowHandle window) override;
  platform::WindowHandle RootWindowAt(platform::Point at) override;
  std::optional<int32_t> HitTest(platform::WindowHandle window, platform::Point at, int32_t timeoutMs) override;
  int32_t ScanCode(int32_t virtualKey) override;
  std::optional<int32_t> OwnIntegrityLevel() override;
  std::optional<int32_t> IntegrityLevelOf(platform::WindowHandle window) override;
  void RecentTextRecorded() override {
    if (recentTextRecorded_) recentTextRecorded_();
  }

  // Who writes the ring to its file.
  void OnRecentTextRecorded(std::function<void()> handler) { recentTextRecorded_ = std::move(handler); }

 private:
  const platform::win32::Window& menuWindow_;
  std::function<void()> recentTextRecorded_;
};

}  // namespace qpad::resident::win32
