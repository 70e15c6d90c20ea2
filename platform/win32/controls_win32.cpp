/*
 * Implements the control helpers over plain window messages. CreateControl makes a visible child
 * and hands it a font; each wrapper method sends one or two messages to the handle it holds and
 * turns the control's error answers into -1. The wrappers keep no state of their own, so several
 * may wrap the same handle.
 */
#include "platform/win32/controls.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/window_handles.h"

namespace qpad::platform::win32 {

HWND CreateControl(HWND parent, int id, const wchar_t* className, const std::wstring& text, DWORD style,
                   const LayoutRect& bounds, HFONT font, DWORD exStyle) {
  // WS_CHILD and WS_VISIBLE are added to every style, so callers pass only the control's own style
  // bits.
  HWND control =
      ::CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.x, bounds.y,
                        bounds.width, bounds.height, parent, ChildIdAsMenu(id), ::GetModuleHandleW(nullptr), nullptr);
  // FALSE in lParam sets the font without an immediate redraw.
  if (control && font) ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void PlaceControl(HWND control, const LayoutRect& at) {
  ::SetWindowPos(control, nullptr, at.x, at.y, at.width, at.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT FontOf(HWND control) { return reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)); }

void ListBox::SetItemHeight(int pixels) const { Send(LB_SETITEMHEIGHT, 0, pixels); }
void ListBox::AddString(const std::wstring& text) const {
  Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
void ListBox::InsertString(int row, const std::wstring& text) const {
  Send(LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(text.c_str()));
}
void ListBox::DeleteString(int row) const { Send(LB_DELETESTRING, row); }
void ListBox::ResetContent() const { Send(LB_RESETCONTENT); }
int ListBox::Selection() const {
  LRESULT row = Send(LB_GETCURSEL);
  // LB_ERR is the answer when no row is selected; callers see -1 instead.
  return row == LB_ERR ? -1 : static_cast<int>(row);
}
void ListBox::SetSelection(int row) const { Send(LB_SETCURSEL, row); }
void ListBox::SetRedraw(bool redraw) const { Send(WM_SETREDRAW, redraw ? TRUE : FALSE); }

void TrackBar::SetRange(int min, int max) const {
  // FALSE skips a repaint after each bound; both bounds are set before the control is drawn again.
  Send(TBM_SETRANGEMIN, FALSE, min);
  Send(TBM_SETRANGEMAX, FALSE, max);
}
void TrackBar::SetLineSize(int size) const { Send(TBM_SETLINESIZE, 0, size); }
void TrackBar::SetPageSize(int size) const { Send(TBM_SETPAGESIZE, 0, size); }
void TrackBar::SetTickFrequency(int every) const { Send(TBM_SETTICFREQ, every); }
int TrackBar::Position() const { return static_cast<int>(Send(TBM_GETPOS)); }
// TRUE redraws the slider at its new position.
void TrackBar::SetPosition(int position) const { Send(TBM_SETPOS, TRUE, position); }

void ComboBox::AddString(const std::wstring& text) const {
  Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
int ComboBox::Selection() const {
  LRESULT index = Send(CB_GETCURSEL);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}
void ComboBox::SetSelection(int index) const { Send(CB_SETCURSEL, index); }

bool CheckBox::Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
void CheckBox::SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

std::wstring EditBox::Line(int row) const {
  // EM_LINEINDEX turns the row into the index of its first character, which EM_LINELENGTH takes to
  // measure that row.
  LRESULT start = Send(EM_LINEINDEX, row);
  LRESULT length = Send(EM_LINELENGTH, start);
  // EM_GETLINE reads the buffer's size from its first word.
  std::vector<wchar_t> text(static_cast<size_t>(length) + 2, L'\0');
  *reinterpret_cast<WORD*>(text.data()) = static_cast<WORD>(text.size());
  // The buffer holds two characters more than the line, so even an empty line leaves room for the
  // size word.
  LRESULT copied = Send(EM_GETLINE, row, reinterpret_cast<LPARAM>(text.data()));
  // EM_GETLINE writes no terminator, so the count of copied characters, not a null, sets the
  // string's length.
  return std::wstring(text.data(), static_cast<size_t>(copied));
}

void PictureBox::SetBitmap(HBITMAP bitmap) const { Send(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)); }

}  // namespace qpad::platform::win32
