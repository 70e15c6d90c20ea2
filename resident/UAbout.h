#pragma once
// TAboutBox: the version box, created once at start-up after the main window
// and kept hidden until the system page shows it modally. It shows the
// product name and the file version of the running program, read once, at
// creation, from the program file's own version resource.

#include "platform/monitors.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"
#include "resident/about_layout.h"

namespace qpad::resident {

class TAboutBox final : public platform::win32::Window {
 public:
  // Identifiers of its controls.
  static constexpr int kLabelVerId = 11;
  static constexpr int kOKButtonId = IDOK;

  // Creates the hidden dialog, owned by `owner`, and reads the version into
  // Label_Ver. A
  // lookup failure is shown in an error box, and Label_Ver keeps "Ver".
  bool Create(HWND owner);

  // Shows the dialog centred on `monitor` (the one it is opened from; the
  // screen, on one monitor), laid out at that monitor's DPI, and returns
  // once it has been closed (OK, Enter, Esc or its close box).
  void ShowModal(const platform::MonitorInfo& monitor);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormCreate();
  void FormPaint();
  void OKButtonClick() { open_ = false; }
  // Fonts, the icon and the controls' places at `dpi`; the caller sizes
  // the window to OuterSize().
  void ApplyDpi(int32_t dpi);
  void MakeLook();
  void PlaceControls();
  platform::Point OuterSize(int32_t dpi) const;

  about_layout::AboutGeometry geometry_;  // the layout at the DPI the box shows at
  platform::win32::UniqueGdiObject<HFONT> font_;
  platform::win32::UniqueIcon programIcon_;
  HWND productName_ = nullptr;
  HWND version_ = nullptr;
  HWND copyright_ = nullptr;
  HWND labelVer_ = nullptr;
  HWND okButton_ = nullptr;
  bool open_ = false;
};

}  // namespace qpad::resident
