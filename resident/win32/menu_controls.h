#pragma once
// The menu window's child controls: picture buttons and rows. Each is a
// window of its own that draws itself and reports a tap -- a press and a
// release inside it -- to its parent as WM_COMMAND with its identifier and
// BN_CLICKED, from inside its button-up handling. They never take the
// keyboard and never drag the window: their hit test is their client area.

#include <windows.h>

#include <string>

#include "platform/win32/window.h"
#include "resident/menu/menu_layout.h"

namespace qpad::resident::win32 {

class TapControl : public platform::win32::Window {
 public:
  // A child of `parent` at `rect` (the parent's client coordinates).
  bool CreateChild(HWND parent, int id, const platform::LayoutRect& rect, const wchar_t* className);
  // Moves the control to `rect` of its parent's client area (a new DPI).
  void Place(const platform::LayoutRect& rect);

 protected:
  // Draws the whole client area; `pressed` while the pointer that went down
  // on the control is still over it.
  virtual void Paint(HDC dc, const RECT& client, bool pressed) = 0;
  void Redraw() { ::InvalidateRect(Handle(), nullptr, FALSE); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnButtonDown();
  void OnPointerMove(POINT at);
  void OnButtonUp(POINT at);
  bool Inside(POINT at) const;

  int id_ = 0;
  bool tracking_ = false;  // the press happened here and the capture is ours
  bool pressed_ = false;
};

// A row, Label0 .. Label15: its text left-aligned and centred vertically on
// its own background colour. The text is also the window's text.
class MenuRow final : public TapControl {
 public:
  // `textInset`: the space between the row's left edge and its text.
  bool Create(HWND parent, int row, const platform::LayoutRect& rect, HFONT font, int32_t textInset);
  void SetText(const std::wstring& text);
  void SetFont(HFONT font, int32_t textInset);

 private:
  void Paint(HDC dc, const RECT& client, bool pressed) override;

  int row_ = 0;
  HFONT font_ = nullptr;
  int32_t textInset_ = 0;
  std::wstring text_;
};

// A button with a centred picture or caption: the category buttons
// (checked ones drawn pushed in), the paging buttons and "閉じる".
class PictureButton final : public TapControl {
 public:
  struct Look {
    menu::Rgb face;
    HICON picture = nullptr;  // drawn at pictureSize, centred
    int32_t pictureSize = 0;
    const wchar_t* caption = L"";
    HFONT font = nullptr;
  };
  bool Create(HWND parent, int id, const platform::LayoutRect& rect, const Look& look);
  void SetLook(const Look& look);
  void SetChecked(bool checked);

 private:
  void Paint(HDC dc, const RECT& client, bool pressed) override;

  Look look_;
  bool checked_ = false;
};

}  // namespace qpad::resident::win32
