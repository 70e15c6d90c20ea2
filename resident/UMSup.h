#pragma once
// TFrm_MSup: Qpad's main window. It is the floating button panel, and it
// owns the settings and menus in memory, the link to the hook library and
// the shared block. Its creation runs the start-up and its destruction the
// shutdown (resident_lifecycle.h holds their order).
//
// As the panel it is borderless, topmost, off the taskbar and never active:
// the program the user works in keeps the keyboard. Its display follows
// DisplayLogic, its buttons PanelButtons, its pointer gestures PanelPointer;
// the window only carries their answers out.

#include <windows.h>

#include <filesystem>

#include "platform/win32/hook_shared_block.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"
#include "resident/lifecycle/resident_lifecycle.h"
#include "resident/lifecycle/tray_click.h"
#include "resident/lifecycle/tray_retry.h"
#include "resident/menu/system_page.h"
#include "resident/panel/display_logic.h"
#include "resident/panel/panel_buttons.h"
#include "resident/panel/panel_pointer.h"
#include "resident/panel_host.h"
#include "resident/win32/tray_icon.h"

namespace qpad::resident {

class TFrm_PopMenu;

class TFrm_MSup final : public platform::win32::Window, private lifecycle::ResidentSystem {
 public:
  // The data files lie in `dataFolder`.
  explicit TFrm_MSup(std::filesystem::path dataFolder);

  // Creates the window, owned by `owner`, and runs the start-up; false when
  // the system refused the window itself.
  bool Create(HWND owner);

  // Frm_PopMenu exists from now on; press and release codes that arrive
  // before are ignored.
  void AttachMenuWindow(TFrm_PopMenu& menuWindow);

  // Start-up has completed and shutdown has not begun.
  bool Running() const { return lifecycle_.CurrentPhase() == lifecycle::Phase::Running; }
  // The start was refused or failed: the program ends without having done anything.
  bool StartFailed() const {
    return startResult_ == lifecycle::Phase::Refused || startResult_ == lifecycle::Phase::Failed;
  }

  void ReloadSettings() { lifecycle_.ReloadSettings(); }
  void ToggleEnabled() { lifecycle_.ToggleEnabled(); }

  // The settings and menus in memory, which the menu window reads and writes.
  SettingsRecord& Settings() { return lifecycle_.Settings(); }
  MenuTable& Menus() { return lifecycle_.Menus(); }

  // The window the menu's actions address (the foreground window at the
  // last accepted release, or at the last tray click).
  platform::WindowHandle ActionWindow() const { return host_.ActionWindow(); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  void FormCreate();
  void FormShow();
  void FormPaint();
  void FormClose();
  void FormDestroy();
  void FormEndSession();
  void Timer_EndTimer();
  // `kindParam`: the hook's PointerKind of a press or a release.
  void OnHookMessage(WPARAM code, LPARAM kindParam);
  void abfTrayIcon1Click();
  void CarryOut(const menu::TrayFollowUp& followUp);
  void TrayAddFailed();
  void RestoreTrayIcon();

  // The pointer on the panel: presses and releases of the buttons, the
  // handle's move, and a capture taken away.
  void PanelMouseDown(panel::MouseKey key, platform::Point inPanel);
  void PanelMouseUp(panel::MouseKey key, platform::Point inPanel);
  void HandleGrab();
  void PanelCaptureChanged(HWND newCapture);
  void RedrawButtons();
  // While a gesture is under way: follow the pointer, and end the gesture
  // when its mouse key has come up, wherever that happened.
  void StartTracking();
  void TrackPointer();
  void EndLeftGesture();
  platform::Point CursorInPanel() const;

  // ResidentSystem
  bool ClaimSingleInstance() override;
  lifecycle::SharedBlockResult OpenSharedBlock() override;
  void CloseSharedBlock() override;
  bool StartHook() override;
  void EndHook() override;
  void ShowMessage(const std::string& utf8Text) override;
  void ProcessPendingMessages() override;
  void StartEndTimer() override;
  void CloseMainWindow() override;
  void ScheduleRecentTextsSave() override;

  lifecycle::ResidentLifecycle lifecycle_;
  lifecycle::Phase startResult_ = lifecycle::Phase::Starting;
  TFrm_PopMenu* menuWindow_ = nullptr;

  platform::win32::UniqueKernelHandle mutex_;  // held for the whole run
  platform::win32::HookSharedBlock block_;
  UINT hookMessage_ = 0;

  PanelHost host_;
  platform::win32::Win32InputPlayer player_ = MakePanelInputPlayer(host_);
  panel::DisplayLogic logic_{host_, lifecycle_.Settings()};
  panel::PanelButtons buttons_{logic_, host_, player_};
  panel::PanelPointer pointer_;

  win32::TrayIcon abfTrayIcon1;
  lifecycle::TrayClickFilter trayClicks_;
  lifecycle::TrayRetry trayRetry_;
};

}  // namespace qpad::resident
