#include "resident/UAbout.h"

#include <cwchar>
#include <string>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "platform/win32/controls.h"
#include "platform/win32/message_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/ui_font.h"
#include "resident/about_layout.h"
#include "resident/application.h"
#include "resident/win32/file_version_reader.h"
#include "resident/resource_ids.h"
#include "resident/menu/version_info.h"

namespace qpad::resident {
namespace {

using menu::kFileVersionIndex;
using menu::VersionValue;
using win32::FileVersionReader;
using namespace about_layout;
using platform::win32::CreateControl;
using platform::win32::PaintSession;
using platform::win32::SelectedObject;
using platform::win32::WindowDc;

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

}  // namespace

bool TAboutBox::Create(HWND owner) {
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  platform::win32::WindowDescription description;
  description.className = L"TAboutBox";
  description.caption = L"Quillpad バージョン情報";
  description.style = kStyle;
  description.exStyle = kExStyle;
  description.owner = owner;
  description.bounds = {0, 0, frame.right - frame.left, frame.bottom - frame.top};
  description.background = ::GetSysColorBrush(COLOR_BTNFACE);
  if (!CreateNativeWindow(description)) return false;
  FormCreate();
  return true;
}

void TAboutBox::FormCreate() {
  font_ = platform::win32::CreateJapaneseFont(kFontHeight);
  programIcon_.Reset(static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QPAD),
                                                     IMAGE_ICON, kProgramIconSize, kProgramIconSize, 0)));

  // The labels take the size of their texts.
  {
    WindowDc screen(Handle());
    auto label = [&](const wchar_t* text, Point at) {
      SelectedObject font(screen.Get(), font_.Get());
      SIZE size{};
      ::GetTextExtentPoint32W(screen.Get(), text, static_cast<int>(std::wcslen(text)), &size);
      return CreateControl(Handle(), 0, L"STATIC", text, SS_LEFT | SS_NOPREFIX,
                           {at.x, at.y, size.cx + 1, size.cy}, font_.Get());
    };
    label(L"Quillpad", kProductNamePlace);
    label(L"Version", kVersionPlace);
    label(L"" QPAD_COPYRIGHT, kCopyrightPlace);  // the text of the version resource
  }
  labelVer_ = CreateControl(Handle(), kLabelVerId, L"STATIC", L"Ver", SS_LEFT | SS_NOPREFIX, kLabelVerRect,
                            font_.Get());
  okButton_ = CreateControl(Handle(), kOKButtonId, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                            kOkButtonRect, font_.Get());

  FileVersionReader reader(platform::ProgramFile());
  VersionValue version = ReadVersionValue(kFileVersionIndex, reader);
  if (!version.error.empty()) {
    platform::win32::ShowError(kApplicationTitle, version.error);
    return;
  }
  ::SetWindowTextW(labelVer_, platform::Utf8ToWide(version.text).c_str());
}

void TAboutBox::ShowModal() {
  if (open_) return;
  open_ = true;
  RECT frame;
  ::GetWindowRect(Handle(), &frame);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  ::SetWindowPos(Handle(), HWND_TOPMOST, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  ::SetForegroundWindow(Handle());
  ::SetFocus(okButton_);
  platform::win32::RunModalLoop(Handle(), [this] { return !open_; }, /*dialogKeys=*/true);
  open_ = false;
  ::ShowWindow(Handle(), SW_HIDE);
}

LRESULT TAboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) OKButtonClick();
      return 0;
    case WM_CLOSE:
      OKButtonClick();
      return 0;
    case WM_CTLCOLORSTATIC:
      ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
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
  RECT panel = {kPanel1Rect.x, kPanel1Rect.y, kPanel1Rect.Right(), kPanel1Rect.Bottom()};
  ::DrawEdge(paint.Dc(), &panel, BDR_RAISEDINNER | BDR_SUNKENOUTER, BF_RECT);
  if (programIcon_)
    ::DrawIconEx(paint.Dc(), kProgramIconRect.x, kProgramIconRect.y, programIcon_.Get(), kProgramIconRect.width,
                 kProgramIconRect.height, 0, nullptr, DI_NORMAL);
}

}  // namespace qpad::resident
