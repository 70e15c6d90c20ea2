/*
 * A popup menu window, created once and then opened again and again by ShowModal at a requested
 * screen point, laid out at the DPI of that point's monitor. ShowModal picks the monitor and DPI,
 * ApplyDpi rebuilds the fonts and pictures and places the children, page_ prepares the page, and a
 * modal loop runs until page_ reports itself closed. Children's clicks arrive as WM_COMMAND and
 * are routed by id either to page_ (categories, paging) or to runner_ and systemPage_ (actions).
 * After each change, DrawPage copies the page's state onto the controls. geometry_ holds the one
 * current DPI that painting, hit testing and sizing all read.
 */
#include "resident/UPopMenu.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "platform/text_codec.h"
#include "platform/win32/dpi_window.h"
#include "platform/win32/message_box.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/monitors.h"
#include "platform/win32/program_icon.h"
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
using menu::kCategoryButtonFace;
using menu::kCategoryHints;
using menu::kMenuBackground;
using menu::kMenuRows;
using menu::kSBtnDnId;
using menu::kSBtnUpId;
using menu::kShownCategoryButtons;
using menu::kSpeedButtonEndId;
using menu::kSpeedButtonFace;
using menu::kTitleBandColour;
using menu::kTitleTextColour;
using menu::kWheelDelta;
using menu::MenuFrame;
using menu::MenuGeometry;
using menu::MenuHit;
using menu::MenuHitTest;
using menu::MenuMetrics;
using menu::MenuOpening;
using menu::MenuOpeningAt;
using menu::MenuRequest;
using menu::MenuRowTexts;
using menu::Rgb;
using menu::RowEncoding;
using menu::RowId;
using menu::RowTap;
using menu::RowTapKind;
using platform::LayoutRect;
using platform::win32::PaintSession;
using platform::win32::SelectedObject;
using platform::win32::UniqueGdiObject;
using platform::win32::UniqueIcon;
using win32::PictureButton;

// Shared by window creation and Win32MenuFrame, so the frame size computed for any DPI matches the
// frame the system actually draws.
constexpr DWORD kStyle = WS_POPUP | WS_DLGFRAME | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;

// The wheel's notches are the system's.
static_assert(kWheelDelta == WHEEL_DELTA);

// The only timer this window acts on; WM_TIMER with any other id is swallowed without effect.
constexpr UINT_PTR kTopmostAgainTimer = 1;
constexpr UINT kTopmostAgainDelayMs = 200;

COLORREF ToColorRef(Rgb c) { return RGB(c.r, c.g, c.b); }

UniqueIcon LoadPicture(int id, int size) { return platform::win32::LoadProgramIcon(id, size, size); }

// The menu window's frame at a DPI, as the system draws it.
class Win32MenuFrame final : public MenuFrame {
 public:
  // Client size plus the system frame at `dpi`, computed with the same style bits the window was
  // made with.
  platform::Point OuterSize(int32_t clientWidth, int32_t clientHeight, int32_t dpi) const override {
    return platform::win32::OuterSizeForDpi(clientWidth, clientHeight, kStyle, kExStyle, dpi);
  }
  int32_t CaptionHeight(int32_t dpi) const override { return platform::win32::SystemMetricForDpi(SM_CYCAPTION, dpi); }
};

// Rows marked ShiftJis are decoded as code page 932; every other row is taken as UTF-8.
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

// page_, runner_ and systemPage_ receive the same settings and menu table, so an edit made through
// one is seen by the others.
TFrm_PopMenu::TFrm_PopMenu(SettingsRecord& settings, MenuTable& menus, std::filesystem::path programFolder,
                           TAboutBox& aboutBox)
    : page_(menus, settings),
      actionHost_(*this),
      runner_(menus, settings, actionHost_, player_),
      systemPage_(settings, *this, std::move(programFolder)),
      aboutBox_(aboutBox) {}

// Returns false when the system refuses the window; the children are then never made.
bool TFrm_PopMenu::Create(HWND owner) {
  // Made at 96 DPI; each showing lays it out at the DPI of its monitor.
  const platform::Point outer = OuterSize(geometry_.Dpi());
  platform::win32::WindowDescription description;
  description.className = L"TFrm_PopMenu";
  description.caption = kApplicationTitle;  // never displayed: the window has no caption bar
  description.style = kStyle;
  description.exStyle = kExStyle;
  description.owner = owner;
  description.bounds = {0, 0, outer.x, outer.y};
  if (!CreateNativeWindow(description)) return false;
  FormCreate();
  return true;
}

// MakeLook must come first: every child below is created with the font and picture handles it
// produces.
void TFrm_PopMenu::FormCreate() {
  background_.Reset(::CreateSolidBrush(ToColorRef(kMenuBackground)));
  MakeLook();

  // Category buttons are numbered from 1, so button k+1 takes the picture at index k.
  for (int k = 0; k < kShownCategoryButtons; ++k)
    RadioButtons[k].Create(Handle(), CategoryButtonId(k + 1), geometry_.CategoryButton(k + 1), CategoryLook(k));
  for (int row = 0; row < kMenuRows; ++row)
    Labels[row].Create(Handle(), row, geometry_.Row(row), font_.Get(), geometry_.RowTextInset());
  SBtn_Up.Create(Handle(), kSBtnUpId, geometry_.SBtnUp(), PreviousLook());
  SBtn_Dn.Create(Handle(), kSBtnDnId, geometry_.SBtnDn(), NextLook());
  SpeedButton_End.Create(Handle(), kSpeedButtonEndId, geometry_.SpeedButtonEnd(), EndLook());

  // The category buttons' hints.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  // The tool-tip window is owned by the menu, so it goes away with it.
  toolTips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  for (int k = 0; k < kShownCategoryButtons; ++k) {
    std::wstring hint = platform::Utf8ToWide(kCategoryHints[k]);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size that every version of the control takes
    // TTF_IDISHWND makes uId the button's handle, so the tip covers the whole button; TTF_SUBCLASS
    // lets the control watch that button's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(RadioButtons[k].Handle());
    // The control copies the text on TTM_ADDTOOLW, so `hint` may end with this iteration.
    tool.lpszText = hint.data();
    ::SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// Assigning the handles releases the previous font and pictures, so every child still using them
// must get the new ones before it paints again.
void TFrm_PopMenu::MakeLook() {
  font_ = platform::win32::CreateJapaneseFont(geometry_.MenuFontHeight());
  titleFont_ = platform::win32::CreateJapaneseFont(geometry_.TitleFontHeight(), FW_BOLD);
  for (int k = 0; k < kShownCategoryButtons; ++k)
    categoryPictures_[k] = LoadPicture(IDI_CATEGORY_FIRST + k, geometry_.CategoryPictureSize());
  previousPicture_ = LoadPicture(IDI_PREVIOUS_PAGE, geometry_.ArrowPictureSize());
  nextPicture_ = LoadPicture(IDI_NEXT_PAGE, geometry_.ArrowPictureSize());
  handlePicture_ = LoadPicture(IDI_DRAG_HANDLE, geometry_.HandlePictureSize());
}

PictureButton::Look TFrm_PopMenu::CategoryLook(int index) const {
  // Category and arrow buttons show only a picture; the "閉じる" button has only text, drawn in
  // font_.
  return {kCategoryButtonFace, categoryPictures_[index].Get(), geometry_.CategoryPictureSize(), L"", nullptr};
}
PictureButton::Look TFrm_PopMenu::PreviousLook() const {
  return {kSpeedButtonFace, previousPicture_.Get(), geometry_.ArrowPictureSize(), L"", nullptr};
}
PictureButton::Look TFrm_PopMenu::NextLook() const {
  return {kSpeedButtonFace, nextPicture_.Get(), geometry_.ArrowPictureSize(), L"", nullptr};
}
PictureButton::Look TFrm_PopMenu::EndLook() const { return {kSpeedButtonFace, nullptr, 0, L"閉じる", font_.Get()}; }

// Builds a fresh MenuGeometry for `dpi` instead of using geometry_, so a size can be asked for
// before the window switches to that DPI.
platform::Point TFrm_PopMenu::OuterSize(int32_t dpi) const {
  const MenuGeometry geometry(dpi);
  return Win32MenuFrame().OuterSize(geometry.ClientWidth(), geometry.ClientHeight(), dpi);
}

void TFrm_PopMenu::ApplyDpi(int32_t dpi) {
  // A showing on a monitor of the current DPI keeps the existing fonts and pictures.
  if (dpi == geometry_.Dpi()) return;
  geometry_ = MenuGeometry(dpi);
  // The children and the tool-tips take the new fonts and pictures before
  // anything paints again, so the old ones can go at once.
  MakeLook();
  for (int k = 0; k < kShownCategoryButtons; ++k) {
    RadioButtons[k].Place(geometry_.CategoryButton(k + 1));
    RadioButtons[k].SetLook(CategoryLook(k));
  }
  for (int row = 0; row < kMenuRows; ++row) {
    Labels[row].Place(geometry_.Row(row));
    Labels[row].SetFont(font_.Get(), geometry_.RowTextInset());
  }
  SBtn_Up.Place(geometry_.SBtnUp());
  SBtn_Up.SetLook(PreviousLook());
  SBtn_Dn.Place(geometry_.SBtnDn());
  SBtn_Dn.SetLook(NextLook());
  SpeedButton_End.Place(geometry_.SpeedButtonEnd());
  SpeedButton_End.SetLook(EndLook());
  ::SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

bool TFrm_PopMenu::ShowModal(const MenuRequest& request) {
  // A request while the menu is already open is refused, as is one that page_.FormShow turns down;
  // true means the menu was shown and has closed again.
  if (page_.IsOpen()) return false;
  // The window opens on the monitor of the requested corner, at its DPI.
  const MenuOpening opening =
      MenuOpeningAt({request.MenuLeft, request.MenuTop}, platform::win32::ReadDesktopLayout(), Win32MenuFrame());
  ApplyDpi(opening.dpi);
  if (!page_.FormShow(request, opening.metrics)) return false;
  FormShow();
  platform::win32::RunModalLoop(
      Handle(), [this] { return !page_.IsOpen(); }, /*dialogKeys=*/false);
  // The loop can also end because the program is ending, with the page still open; closing it here
  // leaves the page closed in every case.
  page_.Close();  // also when the program's end cut the loop short
  ::ShowWindow(Handle(), SW_HIDE);
  return true;
}

void TFrm_PopMenu::FormShow() {
  // Clears any partial wheel notches left over from the last opening.
  wheel_.Reset();
  // The controls get the page's texts before the window appears, so its first paint already shows
  // this page.
  DrawPage();
  platform::Point at = page_.Position();
  platform::Point outer = OuterSize(geometry_.Dpi());
  ::SetWindowPos(Handle(), HWND_TOPMOST, at.x, at.y, outer.x, outer.y, SWP_SHOWWINDOW);
  MakeTopmost();
  ::SetForegroundWindow(Handle());
}

void TFrm_PopMenu::DrawPage() {
  const MenuRowTexts& rows = page_.Rows();
  for (int row = 0; row < kMenuRows; ++row) Labels[row].SetText(RowText(rows[row], page_.Encoding()));
  for (int k = 0; k < kShownCategoryButtons; ++k) {
    RadioButtons[k].SetChecked(page_.CheckedCategory() == k + 1);
    // The title band covers the category buttons on the system page.
    ::ShowWindow(RadioButtons[k].Handle(), page_.TitleBandVisible() ? SW_HIDE : SW_SHOWNA);
  }
  // Only a change of the title band repaints the top strip, with erase, so the background brush
  // wipes the old band or handle picture.
  if (titleBandShown_ != page_.TitleBandVisible()) {
    titleBandShown_ = page_.TitleBandVisible();
    RECT top = {0, 0, geometry_.ClientWidth(), geometry_.TitleBand().Bottom()};
    ::InvalidateRect(Handle(), &top, TRUE);
  }
}

LRESULT TFrm_PopMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // While the window is being dragged by its handle, drag_ consumes messages before any other
  // handling sees them.
  if (drag_.OnMessage(Handle(), message, wParam)) return 0;
  // Moved onto a monitor of another DPI, by its handle or by the system.
  if (auto answer = platform::win32::HandleDpiMessage(
          Handle(), message, wParam, lParam,
          {[this] { return geometry_.Dpi(); }, [this](int32_t dpi) { return OuterSize(dpi); },
           [this](int32_t dpi) {
             // The drag is rescaled from the old DPI, which must happen before ApplyDpi changes
             // geometry_.Dpi().
             drag_.Rescale(geometry_.Dpi(), dpi);
             ApplyDpi(dpi);
           }}))
    return *answer;
  switch (message) {
    case WM_NCHITTEST:
      // WM_NCHITTEST carries screen coordinates.
      return WMNCHitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // Image_Pt: the window follows the pen itself (see WindowDrag).
      if (wParam != HTCAPTION) return Default(message, wParam, lParam);
      // The drag starts from the press point in screen coordinates.
      drag_.Begin(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_COMMAND:
      // Only click notifications are acted on; other notifications from the children are dropped.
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
    // The whole client area is filled with the menu background; returning 1 tells the default
    // handling the erase is done.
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
  // The title band and the handle picture occupy the same top area and are never drawn together.
  if (titleBandShown_) {
    // Panel_TIcon: "Quillpad" in white on green.
    const LayoutRect title = geometry_.TitleBand();
    RECT band = {title.x, title.y, title.Right(), title.Bottom()};
    UniqueGdiObject<HBRUSH> green(::CreateSolidBrush(ToColorRef(kTitleBandColour)));
    ::FillRect(dc, &band, green.Get());
    SelectedObject font(dc, titleFont_.Get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToColorRef(kTitleTextColour));
    ::DrawTextW(dc, kApplicationTitle, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else if (handlePicture_) {
    // Image_Pt: the image of the size that fits, centred on the handle.
    const LayoutRect handle = geometry_.ImagePt();
    const int32_t size = geometry_.HandlePictureSize();
    ::DrawIconEx(dc, handle.x + (handle.width - size) / 2, handle.y + (handle.height - size) / 2, handlePicture_.Get(),
                 size, size, 0, nullptr, DI_NORMAL);
  }
}

LRESULT TFrm_PopMenu::WMNCHitTest(POINT screen) {
  RECT frame;
  ::GetWindowRect(Handle(), &frame);
  // The point is measured from the window's outer corner, frame included, not from the client
  // area.
  platform::Point fromCorner{screen.x - frame.left, screen.y - frame.top};
  return MenuHitTest(fromCorner, page_.TitleBandVisible(), geometry_) == MenuHit::Caption ? HTCAPTION : HTCLIENT;
}

void TFrm_PopMenu::OnCommand(int id) {
  // A category id maps to a 1-based button number: CategoryButtonId(1) + 2 gives button 3. Row ids
  // map to 0-based rows the same way.
  if (id >= CategoryButtonId(1) && id <= CategoryButtonId(kShownCategoryButtons))
    RadioButtonClick(id - CategoryButtonId(1) + 1);
  else if (id >= RowId(0) && id < RowId(kMenuRows)) LightLabelClick(id - RowId(0));
  else if (id == kSBtnUpId) SBtn_UpClick();
  else if (id == kSBtnDnId) SBtn_DnClick();
  else if (id == kSpeedButtonEndId) SpeedButton_EndClick();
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
  // page_ decides what the tap means; a tap on an empty row or one needing no action returns
  // Nothing.
  RowTap tap = page_.LightLabelClick(row);
  switch (tap.kind) {
    case RowTapKind::Nothing:
      return;
    case RowTapKind::RunSystemRow: {
      // The guard is released when this case returns, after the menu may already have been closed.
      Busy busy(actionRunning_);
      // A system row closes the menu only when RunRow reports true.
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
    // The guard covers only the action itself; the error box below runs after it has been
    // released.
    Busy busy(actionRunning_);
    outcome = runner_.RunItem(tap.record, tap.caption, page_.Request().ActionWindow);
  }
  if (!outcome.errorMessage.empty()) platform::win32::ShowError(kApplicationTitle, outcome.errorMessage);
  if (outcome.ClosesMenu()) CloseMenu();  // otherwise the menu stays open
}

// Raises the menu above other topmost windows without moving, resizing or activating it.
void TFrm_PopMenu::MakeTopmost() {
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TFrm_PopMenu::ShowMessage(std::string_view utf8Text) { platform::win32::ShowMessage(kApplicationTitle, utf8Text); }

void TFrm_PopMenu::StartProgramFile(const std::filesystem::path& program) {
  platform::win32::StartProgramFile(program, SW_SHOW);
}

void TFrm_PopMenu::ShowAboutBox() {
  // On the monitor of the system page it was picked from.
  aboutBox_.ShowModal(platform::win32::MonitorOfWindow(Handle()));
}

}  // namespace qpad::resident
