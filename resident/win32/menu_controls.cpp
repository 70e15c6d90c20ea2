/*
 * Turns raw mouse messages into taps for the menu's painted child windows. TapControl captures the
 * mouse on a press and tracks whether the pointer is still inside, which it keeps in `pressed_`. A
 * release inside the client area sends WM_COMMAND with BN_CLICKED to the parent. Lost capture,
 * including its own release, clears the tracking. WM_PAINT hands the current pressed state to the
 * subclass's Paint: MenuRow fills its row colour and draws inset text, and PictureButton draws a
 * raised or sunken face with a centred icon and caption.
 */
#include "resident/win32/menu_controls.h"

#include <windowsx.h>

#include "platform/win32/controls.h"
#include "platform/win32/unique_handle.h"

namespace qpad::resident::win32 {
namespace {

using menu::kRowTextColour;
using menu::Rgb;
using menu::RowColour;
using menu::RowId;
using platform::LayoutRect;
using platform::win32::PaintSession;
using platform::win32::SelectedObject;
using platform::win32::UniqueGdiObject;

COLORREF ToColorRef(Rgb c) { return RGB(c.r, c.g, c.b); }

void Fill(HDC dc, const RECT& rect, Rgb colour) {
  UniqueGdiObject<HBRUSH> brush(::CreateSolidBrush(ToColorRef(colour)));
  ::FillRect(dc, &rect, brush.Get());
}

// A row while the pointer presses it.
constexpr Rgb kPressedRowColour{255, 214, 120};

}  // namespace

// Keeps `id` for the WM_COMMAND that a tap later sends, and turns the layout's x, y, width and
// height into the left, top, right and bottom bounds.
bool TapControl::CreateChild(HWND parent, int id, const LayoutRect& rect, const wchar_t* className) {
  id_ = id;
  platform::win32::WindowDescription description;
  description.className = className;
  description.style = WS_CHILD | WS_VISIBLE;
  description.bounds = {rect.x, rect.y, rect.Right(), rect.Bottom()};
  description.owner = parent;
  description.controlId = id;
  return CreateNativeWindow(description);
}

// Repaints after the move, since the new rectangle usually comes with a new scale.
void TapControl::Place(const LayoutRect& rect) {
  platform::win32::PlaceControl(Handle(), rect);
  Redraw();
}

LRESULT TapControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A double-click message stands in for the second button-down of a quick pair, so it starts a
    // press like a plain one and the second tap is not lost.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonDown();
      return 0;
    case WM_MOUSEMOVE:
      OnPointerMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    // Covers both the control's own ReleaseCapture and another window taking the capture
    // mid-press; after it, a later button-up finds `tracking_` false and sends nothing.
    case WM_CAPTURECHANGED:
      tracking_ = false;
      pressed_ = false;
      Redraw();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // Paint covers everything
    case WM_PAINT: {
      PaintSession paint(Handle());
      RECT client;
      ::GetClientRect(Handle(), &client);
      Paint(paint.Dc(), client, pressed_);
      return 0;
    }
    default:
      return Default(message, wParam, lParam);
  }
}

// Capturing keeps the moves and the release coming here even when the pointer leaves the control,
// so a press dragged off and back is still followed.
void TapControl::OnButtonDown() {
  ::SetCapture(Handle());
  tracking_ = true;
  pressed_ = true;
  Redraw();
}

// Flips only when being inside and being pressed disagree: pressed and the pointer leaves, Inside
// is false against true, so the row turns unpressed; coming back flips it again.
void TapControl::OnPointerMove(POINT at) {
  if (!tracking_ || Inside(at) == pressed_) return;
  pressed_ = !pressed_;
  Redraw();
}

// Whether this is a tap is decided from the release point before the state is cleared. SendMessage
// runs the parent's handler before this returns.
void TapControl::OnButtonUp(POINT at) {
  if (!tracking_) return;
  bool tapped = Inside(at);
  ::ReleaseCapture();  // WM_CAPTURECHANGED ends the tracking
  tracking_ = false;
  pressed_ = false;
  Redraw();
  if (tapped)
    ::SendMessageW(::GetParent(Handle()), WM_COMMAND, MAKEWPARAM(id_, BN_CLICKED), reinterpret_cast<LPARAM>(Handle()));
}

// Mouse coordinates are client-relative, and under capture they can be negative or past the edges.
// PtInRect excludes the right and bottom edge.
bool TapControl::Inside(POINT at) const {
  RECT client;
  ::GetClientRect(Handle(), &client);
  return ::PtInRect(&client, at) != FALSE;
}

// The control identifier comes from the row number through RowId, so the parent can tell rows
// apart.
bool MenuRow::Create(HWND parent, int row, const LayoutRect& rect, HFONT font, int32_t textInset) {
  row_ = row;
  font_ = font;
  textInset_ = textInset;
  return CreateChild(parent, RowId(row), rect, L"TLightLabel");
}

void MenuRow::SetFont(HFONT font, int32_t textInset) {
  font_ = font;
  textInset_ = textInset;
  Redraw();
}

// Equal text returns early and costs no repaint; otherwise the window text is kept the same as
// `text_`.
void MenuRow::SetText(const std::wstring& text) {
  if (text == text_) return;
  text_ = text;
  ::SetWindowTextW(Handle(), text_.c_str());
  Redraw();
}

void MenuRow::Paint(HDC dc, const RECT& client, bool pressed) {
  // A blank row does nothing when tapped, so it shows no pressed look.
  Fill(dc, client, pressed && !text_.empty() ? kPressedRowColour : RowColour(row_));
  // A blank row gets the background only.
  if (text_.empty()) return;
  SelectedObject font(dc, font_);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ToColorRef(kRowTextColour));
  // The inset is taken off both sides. DT_END_ELLIPSIS cuts long text with an ellipsis, and
  // DT_NOPREFIX shows '&' as itself.
  RECT text = client;
  text.left += textInset_;
  text.right -= textInset_;
  ::DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

bool PictureButton::Create(HWND parent, int id, const LayoutRect& rect, const Look& look) {
  look_ = look;
  if (!CreateChild(parent, id, rect, L"TMenuButton")) return false;
  ::SetWindowTextW(Handle(), look_.caption);
  return true;
}

void PictureButton::SetLook(const Look& look) {
  look_ = look;
  ::SetWindowTextW(Handle(), look_.caption);
  Redraw();
}

// An unchanged state causes no repaint.
void PictureButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Redraw();
}

void PictureButton::Paint(HDC dc, const RECT& client, bool pressed) {
  // A checked button looks pressed even when it is not being touched.
  bool pushedIn = pressed || checked_;
  Fill(dc, client, look_.face);
  RECT edge = client;
  ::DrawEdge(dc, &edge, pushedIn ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // Pushed in, the content moves a pixel down and to the right.
  int shift = pushedIn ? 1 : 0;
  if (look_.picture) {
    // In the client rectangle left is 0, so right is the width: a 40-pixel-wide button with a
    // 24-pixel picture gives x = 8, or 9 when pushed in.
    int x = (client.right - look_.pictureSize) / 2 + shift;
    int y = (client.bottom - look_.pictureSize) / 2 + shift;
    ::DrawIconEx(dc, x, y, look_.picture, look_.pictureSize, look_.pictureSize, 0, nullptr, DI_NORMAL);
  }
  // A null or empty caption draws no text.
  if (look_.caption && *look_.caption) {
    SelectedObject font(dc, look_.font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    RECT text = client;
    ::OffsetRect(&text, shift, shift);
    ::DrawTextW(dc, look_.caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

}  // namespace qpad::resident::win32
