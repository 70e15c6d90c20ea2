/*
 * Builds the pieces that the editor's forms are made of on plain Win32: cached fonts and brushes,
 * a label and a panel class that paint themselves, and owner-drawn flat buttons.
 * RegisterFormClasses must run before CreateLabel or CreatePanel. Each of those passes its look
 * through lpCreateParams; LookOf copies it into the window's GWLP_USERDATA at WM_NCCREATE and
 * deletes it at WM_NCDESTROY. FormLayout records each control with its 96-DPI rectangle and font
 * spec, and Apply later moves, resizes and re-fonts them all for a new FormScale. Fonts and
 * brushes sit in function-local maps and live as long as the program.
 */
#include "settings_editor/win32/form_kit.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <map>
#include <memory>
#include <tuple>

#include "platform/win32/controls.h"
#include "platform/win32/find_control.h"
#include "platform/win32/message_box.h"
#include "platform/win32/monitors.h"
#include "platform/win32/ui_font.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window_handles.h"

namespace qpad::editor::win32 {
namespace {

using platform::win32::ChildIdAsMenu;
using platform::win32::PaintSession;
using platform::win32::SelectedObject;
using platform::win32::UniqueGdiObject;

constexpr const wchar_t* kLabelClass = L"QpadSetLabel";
constexpr const wchar_t* kPanelClass = L"QpadSetPanel";

const wchar_t* FormFace() {
  // A fixed face name is used when the Japanese face lookup returns an empty string.
  const wchar_t* face = platform::win32::JapaneseFaceName();
  return *face ? face : L"MS Shell Dlg 2";
}

// Each control keeps its own copy of the look it was created with; nothing
// before WM_NCCREATE or after WM_NCDESTROY has one.
template <typename Look>
Look* LookOf(HWND window, UINT message, LPARAM lParam) {
  // The look is copied because the caller's object is a local in CreateLabel or CreatePanel that
  // dies once CreateWindowExW returns.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(new Look(*static_cast<const Look*>(create->lpCreateParams))));
  }
  auto* look = reinterpret_cast<Look*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  // Clearing the slot means any later message finds null, and the window procedures then leave it
  // to DefWindowProcW.
  if (message == WM_NCDESTROY) {
    delete look;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return nullptr;
  }
  return look;
}

// A label's look with the font it draws in now: the look's font at the
// scale of the form, set by the form's layout through WM_SETFONT.
struct LabelState {
  LabelLook look;
  // Not owned: it points into FormFont's cache, so it stays valid after a WM_SETFONT replaces it.
  HFONT font;
};

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = LookOf<LabelState>(window, message, lParam);
  // Messages that arrive before WM_NCCREATE have no state yet.
  if (!state) return ::DefWindowProcW(window, message, wParam, lParam);
  const LabelLook* look = &state->look;
  switch (message) {
    case WM_SETFONT:
      state->font = reinterpret_cast<HFONT>(wParam);
      // LOWORD(lParam) is the redraw flag of WM_SETFONT; Apply passes TRUE, so each rescale
      // repaints the label.
      if (LOWORD(lParam)) ::InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state->font);
    case WM_SETTEXT: {
      LRESULT result = ::DefWindowProcW(window, message, wParam, lParam);
      ::InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    case WM_ERASEBKGND:
      // Nothing is erased here because WM_PAINT fills the whole client rectangle, which avoids a
      // flash of the class background.
      return 1;
    case WM_NCHITTEST:
      // Clicks fall through to the window beneath, so a label never takes the mouse from its panel
      // or form.
      return HTTRANSPARENT;
    case WM_PAINT: {
      PaintSession paint(window);
      HDC dc = paint.Dc();
      RECT area;
      ::GetClientRect(window, &area);
      ::FillRect(dc, &area, SolidBrush(look->back));
      std::wstring text = WindowTextOf(window);
      if (!text.empty()) {
        SelectedObject font(dc, state->font);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, look->text);
        UINT format = DT_NOPREFIX;
        // For example, Align::Center gives DT_NOPREFIX | DT_CENTER, and with wrap off
        // DT_SINGLELINE is added as well.
        format |= look->align == Align::Right ? DT_RIGHT : look->align == Align::Center ? DT_CENTER : DT_LEFT;
        format |= look->wrap ? DT_WORDBREAK : DT_SINGLELINE;
        // DT_VCENTER only works together with DT_SINGLELINE, so it is left out for wrapped text.
        if (look->centreVertically && !look->wrap) format |= DT_VCENTER;
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
      }
      return 0;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

struct PanelLook {
  COLORREF back;
  bool raised;
};

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* look = LookOf<PanelLook>(window, message, lParam);
  if (!look) return ::DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area;
      ::GetClientRect(window, &area);
      HDC dc = reinterpret_cast<HDC>(wParam);
      ::FillRect(dc, &area, SolidBrush(look->back));
      // The raised edge is drawn inside the client rectangle, over the fill.
      if (look->raised) ::DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // Track bars and check boxes take the panel's colour.
      ::SetBkColor(reinterpret_cast<HDC>(wParam), look->back);
      // The brush comes from SolidBrush's cache, so the child may use it without owning it;
      // SetBkColor covers the cells behind text.
      return reinterpret_cast<LRESULT>(SolidBrush(look->back));
    case WM_CLOSE:  // a multi-line edit asks its parent to close on Escape
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // Forwarding goes straight to the root window, not to the parent, so controls on nested
      // panels still reach the form's own procedure.
      return ::SendMessageW(::GetAncestor(window, GA_ROOT), message, wParam, lParam);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// A drawing in the units of a 96-DPI screen on a DC of another scale: GDI
// draws every line, shape and text at the scale itself, so pictures stay
// sharp instead of being stretched from a small bitmap. Puts the DC's
// transform and mode back at the end.
class ScaledDrawing {
 public:
  // SetWorldTransform needs GM_ADVANCED; mode_ keeps the earlier mode. At 144 DPI on a 96 base,
  // factor is 1.5, so a 10-unit line comes out 15 pixels long.
  ScaledDrawing(HDC dc, const FormScale& scale) : dc_(dc), mode_(::SetGraphicsMode(dc, GM_ADVANCED)) {
    ::GetWorldTransform(dc, &before_);
    const FLOAT factor = static_cast<FLOAT>(scale.Dpi()) / platform::kBaseDpi;
    const XFORM transform{factor, 0.0f, 0.0f, factor, 0.0f, 0.0f};
    ::SetWorldTransform(dc, &transform);
  }
  // The transform is restored first, because a DC only returns to the compatible mode once its
  // transform is the identity again.
  ~ScaledDrawing() {
    ::SetWorldTransform(dc_, &before_);
    ::SetGraphicsMode(dc_, mode_);
  }
  ScaledDrawing(const ScaledDrawing&) = delete;
  ScaledDrawing& operator=(const ScaledDrawing&) = delete;

 private:
  HDC dc_;
  int mode_;
  XFORM before_{};
};

// With visual styles on, the standard controls beside the flat buttons (the
// drop-down list, the check boxes, the edit boxes) are drawn by the theme:
// a flat button's face is then the theme's push button, pressed while it
// is held or latched down, so that both look alike. False when no theme is
// on (the classic look, and Wine's); the caller draws the face itself.
struct ThemeTraits {
  static HTHEME Invalid() { return nullptr; }
  static bool IsValid(HTHEME theme) { return theme != nullptr; }
  static void Close(HTHEME theme) { ::CloseThemeData(theme); }
};
using UniqueTheme = platform::win32::UniqueHandle<HTHEME, ThemeTraits>;

bool DrawThemedFace(HWND button, HDC dc, const RECT& area, bool pressed, bool enabled) {
  if (!::IsAppThemed()) return false;
  const UniqueTheme theme(::OpenThemeData(button, L"BUTTON"));
  if (!theme) return false;
  // Disabled takes precedence over pressed, so a latched button that is greyed out still shows as
  // disabled.
  const int state = !enabled ? PBS_DISABLED : pressed ? PBS_PRESSED : PBS_NORMAL;
  RECT face = area;
  // A themed face with transparent corners would otherwise show stale pixels there; the parent
  // paints behind it first.
  if (::IsThemeBackgroundPartiallyTransparent(theme.Get(), BP_PUSHBUTTON, state))
    ::DrawThemeParentBackground(button, dc, &face);
  return SUCCEEDED(::DrawThemeBackground(theme.Get(), dc, BP_PUSHBUTTON, state, &face, nullptr));
}

// A device rectangle in the units of a 96-DPI screen.
RECT Unscaled(const RECT& r, const FormScale& scale) {
  // MulDiv rounds to the nearest unit: a 150-pixel edge at 144 DPI on a 96 base becomes 100.
  auto unscale = [&](LONG v) { return static_cast<LONG>(::MulDiv(v, platform::kBaseDpi, scale.Dpi())); };
  return {unscale(r.left), unscale(r.top), unscale(r.right), unscale(r.bottom)};
}

}  // namespace

HFONT FormFont(int pixelHeight, bool bold, bool underline) {
  // Keyed by height, weight and underline, so repeated calls return the same handle and callers
  // must not delete it.
  static std::map<std::tuple<int, bool, bool>, UniqueGdiObject<HFONT>> fonts;
  UniqueGdiObject<HFONT>& font = fonts[{pixelHeight, bold, underline}];
  // When CreateFontIndirectW fails, the entry stays empty and the next call tries again.
  if (!font) {
    LOGFONTW look{};
    // A positive lfHeight asks GDI to match the font's cell height rather than its character
    // height.
    look.lfHeight = pixelHeight;
    look.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    look.lfUnderline = underline;
    look.lfCharSet = SHIFTJIS_CHARSET;
    look.lfQuality = DEFAULT_QUALITY;
    look.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(look.lfFaceName, FormFace(), LF_FACESIZE);
    font.Reset(::CreateFontIndirectW(&look));
  }
  return font.Get();
}

HFONT FormFont(const FontSpec& font, const FormScale& scale) {
  const FontSpec scaled = scale(font);
  return FormFont(scaled.pixels, scaled.bold, scaled.underline);
}

HWND FormLayout::Add(HWND control, const LayoutRect& designed, std::optional<FontSpec> font) {
  entries_.push_back({control, designed, font});
  return control;
}

HWND FormLayout::Label(HWND parent, int id, const std::wstring& text, const LayoutRect& designed,
                       const LabelLook& look) {
  // The label starts with its font at a default-constructed FormScale; the next Apply sends the
  // font for the real scale.
  return Add(CreateLabel(parent, id, text, designed, look), designed, look.font);
}

HWND FormLayout::Panel(HWND parent, int id, const LayoutRect& designed, COLORREF back, bool raised) {
  return Add(CreatePanel(parent, id, designed, back, raised), designed);
}

HWND FormLayout::FlatButton(HWND parent, int id, const std::wstring& text, const LayoutRect& designed,
                            const FontSpec& font) {
  return Add(CreateFlatButton(parent, id, text, designed, FormFont(font, FormScale())), designed, font);
}

HWND FormLayout::Standard(HWND parent, int id, const wchar_t* className, const std::wstring& text, DWORD style,
                          const LayoutRect& designed, std::optional<FontSpec> font, DWORD exStyle) {
  HWND control = platform::win32::CreateControl(parent, id, className, text, style, designed,
                                                font ? FormFont(*font, FormScale()) : nullptr, exStyle);
  return Add(control, designed, font);
}

void FormLayout::Apply(const FormScale& scale) {
  // Kept so that Scale() reports the scale that was applied last.
  scale_ = scale;
  for (const Entry& entry : entries_) {
    PlaceControl(entry.control, entry.designed, scale);
    // Entries recorded without a font keep whatever font they already have.
    if (entry.font)
      ::SendMessageW(entry.control, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(*entry.font, scale)), TRUE);
    ::InvalidateRect(entry.control, nullptr, TRUE);
  }
}

void PlaceControl(HWND control, const LayoutRect& designed, const FormScale& scale) {
  platform::win32::PlaceControl(control, scale(designed));
}

SIZE WindowFrame(DWORD style, DWORD exStyle, const FormScale& scale) {
  // Asking for the window around an empty client area gives the frame alone: if that rectangle
  // spans -8 to 8 across, the frame adds 16 pixels to the width.
  const RECT window = platform::win32::WindowRectForClient({0, 0, 0, 0}, style, exStyle, scale.Dpi());
  return {window.right - window.left, window.bottom - window.top};
}

HBRUSH SolidBrush(COLORREF colour) {
  // One brush per colour, shared by every caller and returned from WM_CTLCOLOR handlers, so it
  // must not be deleted.
  static std::map<COLORREF, UniqueGdiObject<HBRUSH>> brushes;
  UniqueGdiObject<HBRUSH>& brush = brushes[colour];
  if (!brush) brush.Reset(::CreateSolidBrush(colour));
  return brush.Get();
}

void RegisterFormClasses(HINSTANCE instance) {
  // No background brush is set, since labels and panels paint their own backgrounds.
  WNDCLASSEXW label{};
  label.cbSize = sizeof label;
  label.lpfnWndProc = LabelProc;
  label.hInstance = instance;
  label.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  label.lpszClassName = kLabelClass;
  ::RegisterClassExW(&label);

  WNDCLASSEXW panel{};
  panel.cbSize = sizeof panel;
  panel.lpfnWndProc = PanelProc;
  panel.hInstance = instance;
  panel.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  panel.lpszClassName = kPanelClass;
  ::RegisterClassExW(&panel);
}

HWND CreateLabel(HWND parent, int id, const std::wstring& text, const LayoutRect& bounds, const LabelLook& look) {
  // The state lives only until CreateWindowExW returns; LookOf copies it during WM_NCCREATE.
  LabelState state{look, FormFont(look.font, FormScale())};
  return ::CreateWindowExW(0, kLabelClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, bounds.x, bounds.y,
                           bounds.width, bounds.height, parent, ChildIdAsMenu(id), ::GetModuleHandleW(nullptr), &state);
}

HWND CreatePanel(HWND parent, int id, const LayoutRect& bounds, COLORREF back, bool raised) {
  PanelLook look{back, raised};
  // WS_EX_CONTROLPARENT lets dialog-style Tab navigation reach the panel's children, and
  // WS_CLIPCHILDREN keeps the panel's fill from covering them.
  return ::CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, bounds.x, bounds.y, bounds.width,
                           bounds.height, parent, ChildIdAsMenu(id), ::GetModuleHandleW(nullptr), &look);
}

HWND CreateFlatButton(HWND parent, int id, const std::wstring& text, const LayoutRect& bounds, HFONT font) {
  return platform::win32::CreateControl(parent, id, L"BUTTON", text, WS_TABSTOP | BS_OWNERDRAW, bounds, font);
}

void DrawFlatButton(const DRAWITEMSTRUCT& item, ButtonArt art, bool latchedDown, const FormScale& scale) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  // A latched button is drawn pressed even when the mouse is not holding it.
  const bool pressed = (item.itemState & ODS_SELECTED) != 0 || latchedDown;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  if (!DrawThemedFace(item.hwndItem, dc, area, pressed, enabled)) {
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    if (latchedDown) {
      // The current choice of a group: a lighter, sunken face.
      RECT inner = area;
      ::InflateRect(&inner, -scale(1), -scale(1));
      ::FillRect(dc, &inner, SolidBrush(RGB(0xF4, 0xF8, 0xF4)));
    }
    ::DrawEdge(dc, &area, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  RECT content = area;
  ::InflateRect(&content, -scale(2), -scale(2));
  // The content shifts down and to the right by one scaled pixel while pressed, so it appears to
  // sink with the face.
  if (pressed) ::OffsetRect(&content, scale(1), scale(1));
  // At base DPI the art draws straight into the device rectangle. At other scales it gets the
  // content rectangle in 96-DPI units and is drawn through ScaledDrawing, so at 144 DPI a 100-unit
  // width fills 150 pixels.
  if (art && scale.Dpi() == platform::kBaseDpi) {
    art(dc, content, enabled);
  } else if (art) {
    ScaledDrawing drawing(dc, scale);
    art(dc, Unscaled(content, scale), enabled);
  } else {
    std::wstring text = WindowTextOf(item.hwndItem);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, enabled ? kBlack : kGrey);
    SelectedObject font(dc, platform::win32::FontOf(item.hwndItem));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &content,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // ODS_FOCUS comes from the keyboard focus; the dotted rectangle sits three scaled pixels inside
  // the face.
  if (item.itemState & ODS_FOCUS) {
    RECT focus = area;
    ::InflateRect(&focus, -scale(3), -scale(3));
    ::DrawFocusRect(dc, &focus);
  }
}

HWND ControlById(HWND form, int id) { return platform::win32::FindControl(form, id); }

std::wstring WindowTextOf(HWND window) {
  int length = ::GetWindowTextLengthW(window);
  // One extra slot holds the terminator GetWindowTextW writes. For an empty window this is a
  // one-character buffer with zero copied, so the result is empty.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = ::GetWindowTextW(window, text.data(), length + 1);
  // GetWindowTextLengthW may report more than is actually copied, so the string is cut to the
  // count GetWindowTextW returns.
  text.resize(static_cast<size_t>(copied));
  return text;
}

void Tell(const std::string& utf8) { platform::win32::ShowMessage(kApplicationTitle, utf8); }

bool Ask(const std::string& utf8) { return platform::win32::AskYesNo(kApplicationTitle, utf8); }

}  // namespace qpad::editor::win32
