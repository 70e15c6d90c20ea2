#include "resident/UAbout.h"

#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "platform/win32/message_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/ui_font.h"
#include "resident/application.h"
#include "resident/file_version_reader.h"
#include "resident/resource_ids.h"
#include "resident/version_info.h"

namespace qpad::resident {
namespace {

using platform::win32::PaintSession;
using platform::win32::SelectedObject;

constexpr SIZE kClientSize = {292, 110};
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr int kFontHeight = 12;

// Panel1 and what it holds, in the dialog's client coordinates (the panel
// lies at 8,8, so a place 88,16 in the panel is 96,24 here).
constexpr RECT kPanel1 = {8, 8, 8 + 281, 8 + 97};
constexpr RECT kProgramIcon = {16, 16, 16 + 61, 16 + 57};
constexpr POINT kProductName = {96, 24};
constexpr POINT kVersion = {96, 48};
constexpr RECT kLabelVer = {144, 48, 144 + 97, 48 + 13};
constexpr POINT kCopyright = {16, 80};
constexpr RECT kOkButton = {203, 76, 203 + 75, 76 + 25};

constexpr int kProgramIconSize = 64;  // drawn stretched into kProgramIcon

std::filesystem::path ProgramFile() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return std::filesystem::path(std::wstring(path.data(), length));
    path.resize(path.size() * 2);
  }
}

}  // namespace

bool TAboutBox::Create(HWND owner) {
  RECT frame = {0, 0, kClientSize.cx, kClientSize.cy};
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

HWND TAboutBox::AddControl(const wchar_t* className, const wchar_t* text, DWORD style, RECT bounds, int id) {
  HWND control = ::CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                                   bounds.right - bounds.left, bounds.bottom - bounds.top, Handle(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  return control;
}

void TAboutBox::FormCreate() {
  font_ = platform::win32::CreateJapaneseFont(kFontHeight);
  programIcon_.Reset(static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QPAD),
                                                     IMAGE_ICON, kProgramIconSize, kProgramIconSize, 0)));

  // The labels take the size of their texts.
  HDC screen = ::GetDC(Handle());
  auto label = [&](const wchar_t* text, POINT at) {
    SelectedObject font(screen, font_.Get());
    SIZE size{};
    ::GetTextExtentPoint32W(screen, text, static_cast<int>(std::wcslen(text)), &size);
    return AddControl(L"STATIC", text, SS_LEFT | SS_NOPREFIX, {at.x, at.y, at.x + size.cx + 1, at.y + size.cy},
                      0);
  };
  label(L"Quillpad", kProductName);
  label(L"Version", kVersion);
  label(L"" QPAD_COPYRIGHT, kCopyright);  // the text of the version resource
  ::ReleaseDC(Handle(), screen);
  labelVer_ = AddControl(L"STATIC", L"Ver", SS_LEFT | SS_NOPREFIX, kLabelVer, kLabelVerId);
  okButton_ = AddControl(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, kOkButton, kOKButtonId);

  FileVersionReader reader(ProgramFile());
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
  RECT panel = kPanel1;
  ::DrawEdge(paint.Dc(), &panel, BDR_RAISEDINNER | BDR_SUNKENOUTER, BF_RECT);
  if (programIcon_)
    ::DrawIconEx(paint.Dc(), kProgramIcon.left, kProgramIcon.top, programIcon_.Get(),
                 kProgramIcon.right - kProgramIcon.left, kProgramIcon.bottom - kProgramIcon.top, 0, nullptr,
                 DI_NORMAL);
}

}  // namespace qpad::resident
