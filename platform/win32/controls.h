#pragma once
// The standard controls of the programs' windows: one way to create them,
// and thin typed wrappers over the messages they take, so that a window
// says what it does to a control instead of sending its messages by hand.
// A wrapper holds only the control's handle; it owns nothing.

#include <windows.h>

#include <string>

#include "platform/types.h"

namespace qpad::platform::win32 {

// A visible child control of `className` at `bounds` in `parent`'s client
// area, with `font` when one is given; null when the system refuses.
HWND CreateControl(HWND parent, int id, const wchar_t* className, const std::wstring& text, DWORD style,
                   const LayoutRect& bounds, HFONT font, DWORD exStyle = 0);

// Moves and sizes a child window to `at` in its parent's client area.
void PlaceControl(HWND control, const LayoutRect& at);

// The font a control draws its text in; null for the system's.
HFONT FontOf(HWND control);

class Control {
 public:
  explicit Control(HWND window = nullptr) : window_(window) {}
  HWND Handle() const { return window_; }

 protected:
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(window_, message, wParam, lParam);
  }

 private:
  HWND window_;
};

class ListBox : public Control {
 public:
  using Control::Control;
  void SetItemHeight(int pixels) const;
  void AddString(const std::wstring& text) const;
  void InsertString(int row, const std::wstring& text) const;
  void DeleteString(int row) const;
  void ResetContent() const;
  int Selection() const;  // -1: no row selected
  void SetSelection(int row) const;
  // Off while many rows change, so that the list paints once afterwards.
  void SetRedraw(bool redraw) const;
};

class TrackBar : public Control {
 public:
  using Control::Control;
  void SetRange(int min, int max) const;
  void SetLineSize(int size) const;
  void SetPageSize(int size) const;
  void SetTickFrequency(int every) const;
  int Position() const;
  void SetPosition(int position) const;  // clamped to the range, redrawn
};

class ComboBox : public Control {
 public:
  using Control::Control;
  void AddString(const std::wstring& text) const;
  int Selection() const;  // -1: nothing chosen
  void SetSelection(int index) const;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  bool Checked() const;
  void SetChecked(bool checked) const;
};

class EditBox : public Control {
 public:
  using Control::Control;
  // Row `row` as the box shows it, wrapped at its width when it wraps.
  std::wstring Line(int row) const;
};

// A static control of style SS_BITMAP.
class PictureBox : public Control {
 public:
  using Control::Control;
  void SetBitmap(HBITMAP bitmap) const;  // null: none; the caller keeps it
};

}  // namespace qpad::platform::win32
