/*
 * Builds the version box's window, its three labels, version label and OK button, and shows the
 * box modally on request. Every place and size comes from geometry_, an AboutGeometry for one DPI.
 * ApplyDpi replaces it, remakes the font and icon, and places the controls again; both ShowModal
 * and the DPI message handler go through it. ShowModal runs a modal loop until OKButtonClick
 * clears open_, which happens for IDOK, IDCANCEL and WM_CLOSE. FormPaint draws the panel's edge
 * and the program icon straight onto the client area.
 */
#include "resident/UAbout.h"

#include <cwchar>
#include <iterator>
#include <string>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "platform/win32/controls.h"
#include "platform/win32/dpi_window.h"
#include "platform/win32/message_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/monitors.h"
#include "platform/win32/program_icon.h"
#include "platform/win32/ui_font.h"
#include "resident/about_layout.h"
#include "resident/application.h"
#include "resident/menu/version_info.h"
#include "resident/resource_ids.h"
#include "resident/win32/file_version_reader.h"

namespace qpad::resident {
namespace {

using menu::kFileVersionIndex;
using menu::VersionValue;
using win32::FileVersionReader;
using namespace about_layout;
using platform::win32::CreateControl;
using platform::win32::PaintSession;
using platform::win32::PlaceControl;
using platform::win32::SelectedObject;
using platform::win32::WindowDc;

// Shared by Create and OuterSize, so computed outer sizes match the real frame; WS_CLIPCHILDREN
// keeps FormPaint from drawing over the controls.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

}  // namespace

bool TAboutBox::Create(HWND owner) {
  // Made at 96 DPI; each showing lays it out at the DPI of its monitor.
  const platform::Point outer = OuterSize(geometry_.Dpi());
  platform::win32::WindowDescription description;
  description.className = L"TAboutBox";
  description.caption = L"Quillpad バージョン情報";
  description.style = kStyle;
  description.exStyle = kExStyle;
  description.owner = owner;
  // Created at the origin; ShowModal moves and resizes it before every showing.
  description.bounds = {0, 0, outer.x, outer.y};
  description.background = ::GetSysColorBrush(COLOR_BTNFACE);
  if (!CreateNativeWindow(description)) return false;
  // Runs only after the window exists, because the controls need Handle() as their parent.
  FormCreate();
  return true;
}

void TAboutBox::FormCreate() {
  MakeLook();
  auto label = [&](const wchar_t* text, int id) {
    // Created with an empty rectangle; PlaceControls gives each one its place.
    return CreateControl(Handle(), id, L"STATIC", text, SS_LEFT | SS_NOPREFIX, {}, font_.Get());
  };
  productName_ = label(L"Quillpad", 0);
  version_ = label(L"Version", 0);
  // Concatenating with L"" makes the narrow literal macro a wide string.
  copyright_ = label(L"" QPAD_COPYRIGHT, 0);  // the text of the version resource
  labelVer_ = label(L"Ver", kLabelVerId);
  okButton_ = CreateControl(Handle(), kOKButtonId, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {}, font_.Get());
  // Placed before the version is read, so after a lookup error the box is still complete, with
  // "Ver" in its label.
  PlaceControls();

  FileVersionReader reader(platform::ProgramFile());
  VersionValue version = ReadVersionValue(kFileVersionIndex, reader);
  if (!version.error.empty()) {
    platform::win32::ShowError(kApplicationTitle, version.error);
    return;
  }
  ::SetWindowTextW(labelVer_, platform::Utf8ToWide(version.text).c_str());
}

void TAboutBox::MakeLook() {
  // Assigning to font_ and programIcon_ deletes the previous font and icon.
  font_ = platform::win32::CreateJapaneseFont(geometry_.FontHeight());
  const int32_t iconSize = geometry_.ProgramIconSize();
  programIcon_ = platform::win32::LoadProgramIcon(IDI_QPAD, iconSize, iconSize);
}

void TAboutBox::PlaceControls() {
  // The labels at a point take the size of their texts in the box's font.
  WindowDc screen(Handle());
  // Declared after the DC, so the previous font is selected back before the DC is released.
  SelectedObject font(screen.Get(), font_.Get());
  auto placeLabel = [&](HWND label, Point at) {
    wchar_t text[128] = {};
    // Only the first 127 characters are copied and measured.
    const int length = ::GetWindowTextW(label, text, static_cast<int>(std::size(text)));
    SIZE size{};
    ::GetTextExtentPoint32W(screen.Get(), text, length, &size);
    PlaceControl(label, {at.x, at.y, size.cx + 1, size.cy});
  };
  placeLabel(productName_, geometry_.ProductNamePlace());
  placeLabel(version_, geometry_.VersionPlace());
  placeLabel(copyright_, geometry_.CopyrightPlace());
  // These two take fixed rectangles, so the version text set later does not resize its label.
  PlaceControl(labelVer_, geometry_.LabelVer());
  PlaceControl(okButton_, geometry_.OkButton());
  for (HWND control : {productName_, version_, copyright_, labelVer_, okButton_})
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
}

platform::Point TAboutBox::OuterSize(int32_t dpi) const {
  const AboutGeometry geometry(dpi);
  // Uses a temporary geometry, so a size for a proposed DPI can be computed without touching
  // geometry_.
  return platform::win32::OuterSizeForDpi(geometry.ClientWidth(), geometry.ClientHeight(), kStyle, kExStyle, dpi);
}

void TAboutBox::ApplyDpi(int32_t dpi) {
  // At an unchanged DPI nothing is remade, so repeated showings on one monitor keep the same font
  // and icon.
  if (dpi == geometry_.Dpi()) return;
  geometry_ = AboutGeometry(dpi);
  // The controls take the new font before anything paints again, so the
  // old one can go at once.
  MakeLook();
  PlaceControls();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TAboutBox::ShowModal(const platform::MonitorInfo& monitor) {
  // Stops a second showing while the modal loop is still running.
  if (open_) return;
  open_ = true;
  // Must come before OuterSize, so the size and centring use the new DPI.
  ApplyDpi(monitor.dpi);
  const platform::Point outer = OuterSize(geometry_.Dpi());
  const Point at = CentredOn(monitor.bounds, outer.x, outer.y);
  ::SetWindowPos(Handle(), HWND_TOPMOST, at.x, at.y, outer.x, outer.y, SWP_SHOWWINDOW);
  ::SetForegroundWindow(Handle());
  ::SetFocus(okButton_);
  platform::win32::RunModalLoop(
      Handle(), [this] { return !open_; }, /*dialogKeys=*/true);
  open_ = false;
  ::ShowWindow(Handle(), SW_HIDE);
}

LRESULT TAboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Moved onto a monitor of another DPI.
  if (auto answer = platform::win32::HandleDpiMessage(
          Handle(), message, wParam, lParam,
          {[this] { return geometry_.Dpi(); }, [this](int32_t dpi) { return OuterSize(dpi); },
           [this](int32_t dpi) { ApplyDpi(dpi); }}))
    return *answer;
  switch (message) {
    case WM_COMMAND:
      // Escape arrives as IDCANCEL; both IDs only clear open_, and other commands are swallowed.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) OKButtonClick();
      return 0;
    case WM_CLOSE:
      // Not passed on to the default handler, so the close box hides the box instead of destroying
      // it.
      OKButtonClick();
      return 0;
    case WM_CTLCOLORSTATIC:
      ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      // Button-face brush from the system, matching the class background; it is not deleted here.
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_PAINT:
      FormPaint();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

void TAboutBox::FormPaint() {
  PaintSession paint(Handle());
  const LayoutRect panel1 = geometry_.Panel1();
  RECT panel = {panel1.x, panel1.y, panel1.Right(), panel1.Bottom()};
  ::DrawEdge(paint.Dc(), &panel, BDR_RAISEDINNER | BDR_SUNKENOUTER, BF_RECT);
  const LayoutRect icon = geometry_.ProgramIcon();
  // Without a loaded icon, only the panel's edge is drawn.
  if (programIcon_)
    ::DrawIconEx(paint.Dc(), icon.x, icon.y, programIcon_.Get(), icon.width, icon.height, 0, nullptr, DI_NORMAL);
}

}  // namespace qpad::resident
