#pragma once
// TFrm_Set, the settings editor's main window: the item lists of the five
// editable categories on the left, the timing page on the right (shown when
// the window is widened), and the end of the run that writes the files
// (the window stays open while one refuses) and asks the resident program
// to reload; the end of the user's session writes them too.

#include <windows.h>

#include <array>
#include <string>

#include "platform/win32/controls.h"
#include "platform/win32/hook_shared_block.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"
#include "settings_editor/display_cases.h"
#include "settings_editor/form_scale.h"
#include "settings_editor/item_list.h"
#include "settings_editor/timing_bars.h"
#include "settings_editor/win32/form_kit.h"
#include "settings_editor/window_width.h"
#include "shared/data_folder.h"
#include "shared/menu_files.h"
#include "shared/menu_table.h"
#include "shared/settings_record.h"

namespace qpad::editor {

class TFrm_SetSub;

class TFrm_Set : public platform::win32::Window {
 public:
  static constexpr const wchar_t* kClassName = L"TFrm_Set";

  TFrm_Set(DataFolder data, TFrm_SetSub& itemEditor);
  // Creates the window and loads the data (FormCreate). False when the run
  // cannot go on (no settings file); the window is then gone and nothing
  // has been written.
  bool Create();
  void Show();  // FormShow, then the window appears

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool FormCreate();
  void FormShow();
  void FormDestroy();
  void CreateControls();
  void CreateTimingPanel(int index);
  void CreatePenTouchPanel();
  // Every control, font and picture at `scale`: at creation, at the DPI of
  // the monitor the window is on, and again when it moves to another DPI.
  void LayOut(const FormScale& scale);
  // The window's size at `scale` in a width mode.
  static SIZE WindowSizeAt(const FormScale& scale, const WidthMode& mode);
  void PlaceEndButton();  // where the width mode puts "終了"
  void LoadPicture();     // the display case's picture for the scale, placed
  void PlacePicture();
  void ArrangeTimingPanels();  // the display case's panels at their tops

  void OnCommand(int id, int notification);
  void SelectCategory(int menu);  // SpeedButton1Click, SpeedButton3Click .. SpeedButton6Click
  void SBtn_ListAddClick();
  void SBtn_ItemEditClick();
  void SBtn_ItemDelClick();
  void SBtn_UpDnClick(MoveDirection direction);
  void ComboBox1Change();
  void TBar_Change(int index);  // the eight track bars' OnChange
  void SBtn_KakutyouClick();
  void SBtn_Kakutyou2Click();
  void SBtn_EndClick();
  // Takes the timings from the bars and writes the settings file and the
  // menus; Ok when nothing was loaded to write.
  Status SaveFiles(const PumpMessages& pump);
  // WM_QUERYENDSESSION: writes the files; true when they are written (or
  // the end cannot be held back).
  bool SessionMayEnd(UINT reason);
  // WM_ENDSESSION: writes what is not yet written and ends when the
  // session ends; goes on editing when it does not.
  void FormEndSession(bool ending);

  void RefillItemList();
  void ApplyWidth(const WidthMode& mode);
  void DrawButton(const DRAWITEMSTRUCT& item);
  Menu* CurrentMenu();
  int SelectedRow() const;
  platform::win32::ListBox ItemList() const;
  HWND Control(int id) const;

  DataFolder data_;
  TFrm_SetSub& itemEditor_;
  SettingsRecord settings_;
  MenuNames names_;
  MenuTable table_;
  bool loaded_ = false;  // the files were read, so the end of the run writes them
  bool saving_ = false;
  bool savedForSession_ = false;
  // The resident program's shared block, when it runs: the window and the
  // message that the reload request goes to.
  platform::win32::HookSharedBlock residentLink_;
  HWND hookWindow_ = nullptr;
  UINT hookMessage_ = 0;

  int currentMenu_ = 0;  // 0: no category can be edited
  std::array<platform::win32::TrackBar, kTimingBarCount> bars_{};
  std::array<HWND, kTimingBarCount> panels_{};
  win32::FormLayout layout_;
  WidthMode width_ = kNarrow;
  int endButtonLeft_ = kEndButtonDesignLeft;  // in the tables' pixels
  int displayCase_ = -1;                      // shown on the timing page
  PanelTops tops_{};                          // of the display case shown
  platform::win32::UniqueGdiObject<HBITMAP> picture_;
};

}  // namespace qpad::editor
