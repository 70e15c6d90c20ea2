#pragma once
// TFrm_PopMenu: the quick-action menu window. Created once at start-up as
// the third window, hidden between uses, and shown modally by its two
// openers: the panel's M button (an item page) and the tray icon (the
// system page). MenuPage, ActionRunner and SystemPage make the decisions;
// this window draws what they say and carries out what they ask for.

#include <windows.h>

#include <array>
#include <filesystem>

#include "platform/win32/input_player.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"
#include "platform/win32/window_drag.h"
#include "resident/menu/action_runner.h"
#include "resident/menu/menu_page.h"
#include "resident/menu/system_page.h"
#include "resident/menu/wheel_notches.h"
#include "resident/win32/action_host_win32.h"
#include "resident/win32/menu_controls.h"

namespace qpad::resident {

class TAboutBox;

class TFrm_PopMenu final : public platform::win32::Window, private menu::SystemPageHost {
 public:
  // `settings` and `menus` are Frm_MSup's own; `programFolder` holds the
  // settings editor. All three and the about box must outlive the window.
  TFrm_PopMenu(SettingsRecord& settings, MenuTable& menus, std::filesystem::path programFolder, TAboutBox& aboutBox);

  bool Create(HWND owner);

  // Shows the menu for `request` and returns once it has closed: true.
  // While the menu is open already, returns false at once and leaves the
  // open menu, its request and its rows as they are.
  bool ShowModal(const menu::MenuRequest& request);
  // What the last showing's system page asked for.
  const menu::MenuResults& Results() const { return page_.Results(); }
  bool IsOpen() const { return page_.IsOpen(); }
  // Called whenever a pasted text has entered the HistoryMenu.
  void OnRecentTextRecorded(std::function<void()> handler) { actionHost_.OnRecentTextRecorded(std::move(handler)); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  void FormCreate();
  void FormShow();
  void FormPaint();
  LRESULT WMNCHitTest(POINT screen);
  void OnCommand(int id);
  void RadioButtonClick(int button);
  void SBtn_UpClick();
  void SBtn_DnClick();
  void FormMouseWheel(int32_t delta);
  void SpeedButton_EndClick() { CloseMenu(); }
  void LightLabelClick(int row);
  void RunItem(const menu::RowTap& tap);
  void MakeTopmost();
  void CloseMenu() { page_.Close(); }
  // Puts the page's rows, checked button and title band on the screen.
  void DrawPage();
  // Lays the window out at `dpi`: fonts, pictures and children; the caller
  // sizes the window to OuterSize().
  void ApplyDpi(int32_t dpi);
  void MakeLook();
  win32::PictureButton::Look CategoryLook(int index) const;
  win32::PictureButton::Look PreviousLook() const;
  win32::PictureButton::Look NextLook() const;
  win32::PictureButton::Look EndLook() const;
  platform::Point OuterSize(int32_t dpi) const;

  // SystemPageHost
  void ShowMessage(std::string_view utf8Text) override;
  void StartProgramFile(const std::filesystem::path& program) override;
  void ShowAboutBox() override;

  menu::MenuPage page_;
  win32::Win32ActionHost actionHost_;
  platform::win32::Win32InputPlayer player_;
  menu::ActionRunner runner_;
  menu::SystemPage systemPage_;
  TAboutBox& aboutBox_;
  menu::WheelNotches wheel_;
  platform::win32::WindowDrag drag_;  // Image_Pt
  menu::MenuGeometry geometry_;       // the layout at the DPI the window shows at
  bool actionRunning_ = false;        // a row's action is under way; other rows wait
  bool titleBandShown_ = false;

  platform::win32::UniqueGdiObject<HBRUSH> background_;
  platform::win32::UniqueGdiObject<HFONT> font_;
  platform::win32::UniqueGdiObject<HFONT> titleFont_;
  std::array<platform::win32::UniqueIcon, menu::kShownCategoryButtons> categoryPictures_;
  platform::win32::UniqueIcon previousPicture_;
  platform::win32::UniqueIcon nextPicture_;
  platform::win32::UniqueIcon handlePicture_;

  // The controls, named as the window's parts are.
  std::array<win32::PictureButton, menu::kShownCategoryButtons> RadioButtons;  // RadioButton1 .. RadioButton6
  std::array<win32::MenuRow, menu::kMenuRows> Labels;                          // Label0 .. Label15
  win32::PictureButton SBtn_Up;
  win32::PictureButton SBtn_Dn;
  win32::PictureButton SpeedButton_End;
  HWND toolTips_ = nullptr;  // destroyed with the window, its owner
};

}  // namespace qpad::resident
