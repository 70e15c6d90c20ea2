#pragma once
// The panel window's side of the display logic and the buttons, over Win32:
// the four timers, the cursor, the desktop's windows, the panel's place,
// shape and visibility, scrolling of other windows, and the menu window
// that M opens. Also the input player of the buttons, which keeps the
// panel from lying under the place where its synthesized input lands.

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "platform/win32/input_player.h"
#include "resident/panel/panel_buttons.h"

namespace qpad::resident {

class TFrm_PopMenu;

class PanelHost final : public panel::ButtonHost {
 public:
  // How long a scroll message may wait for the pointed window. A window
  // that does not answer in time is not scrolled; the panel goes on.
  static constexpr UINT kScrollWaitMs = 1000;

  // The panel window, once it exists.
  void AttachPanel(HWND panel) { panel_ = panel; }
  HWND Panel() const { return panel_; }
  // The menu window, once it exists; M opens nothing before.
  void AttachMenu(TFrm_PopMenu& menu) { menu_ = &menu; }

  // The window the menu's actions address, set at every accepted release.
  platform::WindowHandle ActionWindow() const { return actionWindow_; }

  // The panel timer a WM_TIMER identifier belongs to.
  static std::optional<panel::PanelTimer> TimerOf(UINT_PTR id);

  // DisplayHost
  platform::Point CursorPos() override;
  platform::WindowHandle WindowFromPoint(platform::Point p) override;
  platform::WindowHandle ForegroundWindow() override;
  void SetActionWindow(platform::WindowHandle window) override { actionWindow_ = window; }
  void StartTimer(panel::PanelTimer timer) override;
  void StopTimer(panel::PanelTimer timer) override;
  bool PanelVisible() override;
  platform::Rect PanelRect() override;
  void ApplyShape(int shape) override;
  void MovePanel(platform::Point topLeft) override;
  void ShowPanelWindow() override;
  void HidePanelWindow() override;
  void PumpMessages() override;

  // ButtonHost
  std::string ClassNameOf(platform::WindowHandle window) override;
  bool SendScroll(platform::WindowHandle window, panel::ScrollMessage message) override;
  void ShowMenuModal(const panel::PanelMenuRequest& request) override;
  std::optional<int32_t> OwnIntegrityLevel() override;
  std::optional<int32_t> IntegrityLevelOf(platform::WindowHandle window) override;
  void ShowRefusal(std::string_view utf8Text) override;

 private:
  HWND panel_ = nullptr;
  TFrm_PopMenu* menu_ = nullptr;
  platform::WindowHandle actionWindow_ = 0;
  std::array<bool, 4> running_{};  // SetTimer again would restart a running timer's period
};

// The buttons' input player. The panel is still on the screen when an
// action clicks (it hides afterwards), and a click at a place that it
// covers would go to the panel instead of the window under it: so, right
// before a button event at such a place, the panel window is made
// invisible; the action's own HidePanel follows.
platform::win32::Win32InputPlayer MakePanelInputPlayer(const PanelHost& host);

}  // namespace qpad::resident
