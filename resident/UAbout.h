#pragma once
// TAboutBox: the version box, created once at start-up after the main window
// and kept hidden until the system page shows it modally. It shows the
// product name and the file version of the running program, read once, at
// creation, from the program file's own version resource.

#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"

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

  // Shows the dialog centred on the screen and returns once it has been
  // closed (OK, Enter, Esc or its close box).
  void ShowModal();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormCreate();
  void FormPaint();
  void OKButtonClick() { open_ = false; }
  HWND AddControl(const wchar_t* className, const wchar_t* text, DWORD style, RECT bounds, int id);

  platform::win32::UniqueGdiObject<HFONT> font_;
  platform::win32::UniqueIcon programIcon_;
  HWND labelVer_ = nullptr;
  HWND okButton_ = nullptr;
  bool open_ = false;
};

}  // namespace qpad::resident
