#include "resident/UPopMenu.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "platform/text_codec.h"
#include "platform/win32/message_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/program_start.h"
#include "platform/win32/ui_font.h"
#include "resident/UAbout.h"
#include "resident/application.h"
#include "resident/menu/menu_layout.h"
#include "resident/resource_ids.h"

namespace qpad::resident {
namespace {

using menu::ActionOutcome;
using menu::CategoryButtonId;
using menu::CategoryButtonRect;
using menu::kArrowPictureSize;
using menu::kCategoryButtonFace;
using menu::kCategoryHints;
using menu::kCategoryPictureSize;
using menu::kImagePtRect;
using menu::kMenuBackground;
using menu::kMenuClientHeight;
using menu::kMenuClientWidth;
using menu::kMenuFontHeight;
using menu::kMenuRows;
using menu::kSBtnDnId;
using menu::kSBtnDnRect;
using menu::kSBtnUpId;
using menu::kSBtnUpRect;
using menu::kShownCategoryButtons;
using menu::kSpeedButtonEndId;
using menu::kSpeedButtonEndRect;
using menu::kSpeedButtonFace;
using menu::kTitleBandColour;
using menu::kTitleBandRect;
using menu::kTitleFontHeight;
using menu::kTitleTextColour;
using menu::kWheelDelta;
using menu::MenuHit;
using menu::MenuHitTest;
using menu::MenuMetrics;
using menu::MenuRequest;
using menu::MenuRowTexts;
using menu::Rgb;
using menu::RowEncoding;
using menu::RowId;
using menu::RowTap;
using menu::RowTapKind;
using platform::win32::PaintSession;
using platform::win32::SelectedObject;
using platform::win32::UniqueGdiObject;
using platform::win32::UniqueIcon;

constexpr DWORD kStyle = WS_POPUP | WS_DLGFRAME | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;

// The wheel's notches are the system's.
static_assert(kWheelDelta == WHEEL_DELTA);

constexpr UINT_PTR kTopmostAgainTimer = 1;
constexpr UINT kTopmostAgainDelayMs = 200;

COLORREF ToColorRef(Rgb c) { return RGB(c.r, c.g, c.b); }

UniqueIcon LoadPicture(int id, int size) {
  return UniqueIcon(static_cast<HICON>(
      ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

std::wstring RowText(const std::string& text, RowEncoding encoding) {
  return encoding == RowEncoding::ShiftJis ? platform::Cp932ToWide(text) : platform::Utf8ToWide(text);
}

// Clears a flag when the scope ends, whichever way it ends.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TFrm_PopMenu::TFrm_PopMenu(SettingsRecord& settings, MenuTable& menus, std::filesystem::path programFolder,
                           TAboutBox& aboutBox)
    : page_(menus, settings),
      actionHost_(*this),
      runner_(menus, settings, actionHost_, player_),
      systemPage_(settings, *this, std::move(programFolder)),
      aboutBox_(aboutBox) {}

bool TFrm_PopMenu::Create(HWND owner) {
  RECT frame = {0, 0, kMenuClientWidth, kMenuClientHeight};
  ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  platform::win32::WindowDescription description;
  description.className = L"TFrm_PopMenu";
  description.caption = kApplicationTitle;  // never displayed: the window has no caption bar
  description.style = kStyle;
  description.exStyle = kExStyle;
  description.owner = owner;
  description.bounds = {0, 0, frame.right - frame.left, frame.bottom - frame.top};
  if (!CreateNativeWindow(description)) return false;
  FormCreate();
  return true;
}

void TFrm_PopMenu::FormCreate() {
  background_.Reset(::CreateSolidBrush(ToColorRef(kMenuBackground)));
  font_ = platform::win32::CreateJapaneseFont(kMenuFontHeight);
  titleFont_ = platform::win32::CreateJapaneseFont(kTitleFontHeight, FW_BOLD);
  for (int k = 0; k < kShownCategoryButtons; ++k)
    categoryPictures_[k] = LoadPicture(IDI_CATEGORY_FIRST + k, kCategoryPictureSize);
  previousPicture_ = LoadPicture(IDI_PREVIOUS_PAGE, kArrowPictureSize);
  nextPicture_ = LoadPicture(IDI_NEXT_PAGE, kArrowPictureSize);
  handlePicture_ = LoadPicture(IDI_DRAG_HANDLE, kImagePtRect.width);

  for (int k = 0; k < kShownCategoryButtons; ++k)
    RadioButtons[k].Create(Handle(), CategoryButtonId(k + 1), CategoryButtonRect(k + 1),
                           {kCategoryButtonFace, categoryPictures_[k].Get(), kCategoryPictureSize, L"", nullptr});
  for (int row = 0; row < kMenuRows; ++row) Labels[row].Create(Handle(), row, font_.Get());
  SBtn_Up.Create(Handle(), kSBtnUpId, kSBtnUpRect,
                 {kSpeedButtonFace, previousPicture_.Get(), kArrowPictureSize, L"", nullptr});
  SBtn_Dn.Create(Handle(), kSBtnDnId, kSBtnDnRect,
                 {kSpeedButtonFace, nextPicture_.Get(), kArrowPictureSize, L"", nullptr});
  SpeedButton_End.Create(Handle(), kSpeedButtonEndId, kSpeedButtonEndRect,
                         {kSpeedButtonFace, nullptr, 0, L"閉じる", font_.Get()});

  // The category buttons' hints.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  toolTips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  for (int k = 0; k < kShownCategoryButtons; ++k) {
    std::wstring hint = platform::Utf8ToWide(kCategoryHints[k]);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size that every version of the control takes
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(RadioButtons[k].Handle());
    tool.lpszText = hint.data();
    ::SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

bool TFrm_PopMenu::ShowModal(const MenuRequest& request) {
  if (!page_.FormShow(request, Metrics())) return false;
  FormShow();
  platform::win32::RunModalLoop(Handle(), [this] { return !page_.IsOpen(); }, /*dialogKeys=*/false);
  page_.Close();  // also when the program's end cut the loop short
  ::ShowWindow(Handle(), SW_HIDE);
  return true;
}

void TFrm_PopMenu::FormShow() {
  wheel_.Reset();
  DrawPage();
  platform::Point at = page_.Position();
  ::SetWindowPos(Handle(), HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  MakeTopmost();
  ::SetForegroundWindow(Handle());
}

MenuMetrics TFrm_PopMenu::Metrics() const {
  RECT frame;
  ::GetWindowRect(Handle(), &frame);
  return {frame.right - frame.left, frame.bottom - frame.top, ::GetSystemMetrics(SM_CXSCREEN),
          ::GetSystemMetrics(SM_CYSCREEN), ::GetSystemMetrics(SM_CYCAPTION)};
}

void TFrm_PopMenu::DrawPage() {
  const MenuRowTexts& rows = page_.Rows();
  for (int row = 0; row < kMenuRows; ++row) Labels[row].SetText(RowText(rows[row], page_.Encoding()));
  for (int k = 0; k < kShownCategoryButtons; ++k) {
    RadioButtons[k].SetChecked(page_.CheckedCategory() == k + 1);
    // The title band covers the category buttons on the system page.
    ::ShowWindow(RadioButtons[k].Handle(), page_.TitleBandVisible() ? SW_HIDE : SW_SHOWNA);
  }
  if (titleBandShown_ != page_.TitleBandVisible()) {
    titleBandShown_ = page_.TitleBandVisible();
    RECT top = {0, 0, kMenuClientWidth, kTitleBandRect.Bottom()};
    ::InvalidateRect(Handle(), &top, TRUE);
  }
}

LRESULT TFrm_PopMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (drag_.OnMessage(Handle(), message, wParam)) return 0;
  switch (message) {
    case WM_NCHITTEST:
      return WMNCHitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // Image_Pt: the window follows the pen itself (see WindowDrag).
      if (wParam != HTCAPTION) return Default(message, wParam, lParam);
      drag_.Begin(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      FormMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_ACTIVATEAPP:
      // The user has activated another program while the menu is open: it
      // stays in front of the other stay-on-top windows.
      if (!wParam && ::IsWindowVisible(Handle())) {
        MakeTopmost();
        // The window that took the activation may still be raised after
        // this notice (seen under Wine): stay on top once that is done too.
        ::SetTimer(Handle(), kTopmostAgainTimer, kTopmostAgainDelayMs, nullptr);
      }
      return 0;
    case WM_TIMER:
      if (wParam != kTopmostAgainTimer) return 0;
      ::KillTimer(Handle(), kTopmostAgainTimer);
      if (::IsWindowVisible(Handle())) MakeTopmost();
      return 0;
    case WM_CLOSE:  // Alt+F4: as "閉じる"
      CloseMenu();
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(Handle(), &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, background_.Get());
      return 1;
    }
    case WM_PAINT:
      FormPaint();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

void TFrm_PopMenu::FormPaint() {
  PaintSession paint(Handle());
  HDC dc = paint.Dc();
  if (titleBandShown_) {
    // Panel_TIcon: "Quillpad" in white on green.
    RECT band = {kTitleBandRect.x, kTitleBandRect.y, kTitleBandRect.Right(), kTitleBandRect.Bottom()};
    UniqueGdiObject<HBRUSH> green(::CreateSolidBrush(ToColorRef(kTitleBandColour)));
    ::FillRect(dc, &band, green.Get());
    SelectedObject font(dc, titleFont_.Get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToColorRef(kTitleTextColour));
    ::DrawTextW(dc, kApplicationTitle, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else if (handlePicture_) {
    ::DrawIconEx(dc, kImagePtRect.x, kImagePtRect.y, handlePicture_.Get(), kImagePtRect.width,
                 kImagePtRect.height, 0, nullptr, DI_NORMAL);
  }
}

LRESULT TFrm_PopMenu::WMNCHitTest(POINT screen) {
  RECT frame;
  ::GetWindowRect(Handle(), &frame);
  platform::Point fromCorner{screen.x - frame.left, screen.y - frame.top};
  return MenuHitTest(fromCorner, page_.TitleBandVisible()) == MenuHit::Caption ? HTCAPTION : HTCLIENT;
}

void TFrm_PopMenu::OnCommand(int id) {
  if (id >= CategoryButtonId(1) && id <= CategoryButtonId(kShownCategoryButtons))
    RadioButtonClick(id - CategoryButtonId(1) + 1);
  else if (id >= RowId(0) && id < RowId(kMenuRows))
    LightLabelClick(id - RowId(0));
  else if (id == kSBtnUpId)
    SBtn_UpClick();
  else if (id == kSBtnDnId)
    SBtn_DnClick();
  else if (id == kSpeedButtonEndId)
    SpeedButton_EndClick();
}

void TFrm_PopMenu::RadioButtonClick(int button) {
  page_.RadioButtonClick(button);
  DrawPage();
}

void TFrm_PopMenu::SBtn_UpClick() {
  page_.PreviousPage();
  DrawPage();
}

void TFrm_PopMenu::SBtn_DnClick() {
  page_.NextPage();
  DrawPage();
}

void TFrm_PopMenu::FormMouseWheel(int32_t delta) {
  // One page per notch: away from the user back, towards the user forward.
  for (int32_t notches = wheel_.Add(delta); notches != 0; notches += notches > 0 ? -1 : 1) {
    if (notches > 0) page_.PreviousPage();
    else page_.NextPage();
  }
  DrawPage();
}

void TFrm_PopMenu::LightLabelClick(int row) {
  // An action lets pending messages run; a second tap meanwhile waits for
  // nothing and is dropped.
  if (actionRunning_) return;
  RowTap tap = page_.LightLabelClick(row);
  switch (tap.kind) {
    case RowTapKind::Nothing:
      return;
    case RowTapKind::RunSystemRow: {
      Busy busy(actionRunning_);
      if (systemPage_.RunRow(tap.row, page_.Results())) CloseMenu();
      return;
    }
    case RowTapKind::RunItem:
      RunItem(tap);
      return;
  }
}

void TFrm_PopMenu::RunItem(const RowTap& tap) {
  ActionOutcome outcome;
  {
    Busy busy(actionRunning_);
    outcome = runner_.RunItem(tap.record, tap.caption, page_.Request().ActionWindow);
  }
  if (!outcome.errorMessage.empty()) platform::win32::ShowError(kApplicationTitle, outcome.errorMessage);
  if (outcome.ClosesMenu()) CloseMenu();  // otherwise the menu stays open
}

void TFrm_PopMenu::MakeTopmost() {
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TFrm_PopMenu::ShowMessage(std::string_view utf8Text) {
  platform::win32::ShowMessage(kApplicationTitle, utf8Text);
}

void TFrm_PopMenu::StartProgramFile(const std::filesystem::path& program) {
  platform::win32::StartProgramFile(program, SW_SHOW);
}

void TFrm_PopMenu::ShowAboutBox() { aboutBox_.ShowModal(); }

}  // namespace qpad::resident
