#pragma once
// The few building blocks that the editor's two windows are made of: fonts,
// colours, labels and panels that paint themselves, owner-drawn flat
// buttons, and the program's message box and message pump.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "settings_editor/form_scale.h"

namespace qpad::editor::win32 {

using platform::LayoutRect;

constexpr COLORREF kMoneyGreen = RGB(0xC0, 0xDC, 0xC0);
constexpr COLORREF kTeal = RGB(0x00, 0x80, 0x80);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0x00, 0x00, 0x00);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);

// Title of the program's message boxes (and of the program itself).
constexpr const wchar_t* kApplicationTitle = L"Glidewarp-Set-";

// The forms' font at a cell height in pixels: "ＭＳ Ｐゴシック" where the
// system has it, else the first proportional Japanese face found. Fonts live
// as long as the program.
HFONT FormFont(int pixelHeight, bool bold = false, bool underline = false);
// A font of the tables (pixels of a 96-DPI screen) at a form's scale.
HFONT FormFont(const FontSpec& font, const FormScale& scale);

enum class Align { Left, Center, Right };

struct LabelLook {
  COLORREF back = kMoneyGreen;
  COLORREF text = kBlack;
  Align align = Align::Left;
  bool wrap = false;
  bool centreVertically = false;
  FontSpec font;  // at 96 DPI; the form's layout sets it at the form's scale
};

// Registers the label and panel classes; once per program.
void RegisterFormClasses(HINSTANCE instance);

HWND CreateLabel(HWND parent, int id, const std::wstring& text, const LayoutRect& bounds, const LabelLook& look);

// A container that paints its colour (with a raised edge when asked) and
// hands its controls' notifications on to the window it lies in, so that one
// window procedure handles every control of a form.
HWND CreatePanel(HWND parent, int id, const LayoutRect& bounds, COLORREF back, bool raised);

// A flat owner-drawn push button. Its face is drawn by DrawFlatButton from
// the owner's WM_DRAWITEM.
HWND CreateFlatButton(HWND parent, int id, const std::wstring& text, const LayoutRect& bounds, HFONT font);

// Draws a picture into a button face; `enabled` false for a greyed look.
using ButtonArt = void (*)(HDC dc, const RECT& area, bool enabled);

// The face of a flat button: raised, or sunken while pressed or latched
// down; then its picture when it has one, drawn at the form's scale, else
// its text.
void DrawFlatButton(const DRAWITEMSTRUCT& item, ButtonArt art, bool latchedDown, const FormScale& scale);

// Every control of a form with its row of the layout tables and its font,
// so that the form can be laid out at the scale of the monitor it is on,
// at its creation and again when it moves to a monitor of another DPI.
class FormLayout {
 public:
  // Records `control` (as created, at its 96-DPI row); returns it.
  HWND Add(HWND control, const LayoutRect& designed, std::optional<FontSpec> font = std::nullopt);
  // The controls of the kit and the standard ones, created at their rows
  // and recorded.
  HWND Label(HWND parent, int id, const std::wstring& text, const LayoutRect& designed, const LabelLook& look);
  HWND Panel(HWND parent, int id, const LayoutRect& designed, COLORREF back, bool raised);
  HWND FlatButton(HWND parent, int id, const std::wstring& text, const LayoutRect& designed, const FontSpec& font);
  HWND Standard(HWND parent, int id, const wchar_t* className, const std::wstring& text, DWORD style,
                const LayoutRect& designed, std::optional<FontSpec> font, DWORD exStyle = 0);
  // Every recorded control at its row scaled, with its font at that scale.
  void Apply(const FormScale& scale);
  const FormScale& Scale() const { return scale_; }

 private:
  struct Entry {
    HWND control;
    LayoutRect designed;
    std::optional<FontSpec> font;
  };
  std::vector<Entry> entries_;
  FormScale scale_;
};

// Moves and sizes a control to a row of the tables at a form's scale.
void PlaceControl(HWND control, const LayoutRect& designed, const FormScale& scale);

// The frame the system draws around a window of these styles at a scale:
// how much wider and higher the window is than its client area.
SIZE WindowFrame(DWORD style, DWORD exStyle, const FormScale& scale);

// A brush of a colour, kept for the program's life.
HBRUSH SolidBrush(COLORREF colour);

HWND ControlById(HWND form, int id);  // searches panels too

std::wstring WindowTextOf(HWND window);

// The program's message box: its title, the text and an OK button.
void Tell(const std::string& utf8);
// The same with "はい" and "いいえ" ("いいえ" the default): true for "はい".
bool Ask(const std::string& utf8);

}  // namespace qpad::editor::win32
