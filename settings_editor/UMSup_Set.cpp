/*
 * The settings editor's main window. Create sizes the window for the monitor at the design
 * position, creates it and runs FormCreate, which builds the controls, lays them out, links to the
 * resident program when it runs and loads the settings and menus; a failed settings load destroys
 * the window. Show then fills the controls from what was loaded. Commands edit the menus in
 * `table_` through CurrentMenu and the item editor's modal dialog, while bars, the combo box and
 * the width buttons change only the window. "終了" and the end of a session write the files; only
 * "終了" posts a reload to the resident program.
 */
#include "settings_editor/UMSup_Set.h"

#include <commctrl.h>

#include "platform/text_codec.h"
#include "platform/win32/dpi_window.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/monitors.h"
#include "protocol/hook_protocol.h"
#include "settings_editor/UMSup_SetSub.h"
#include "settings_editor/categories.h"
#include "settings_editor/display_cases.h"
#include "settings_editor/editor_files.h"
#include "settings_editor/form_ids.h"
#include "settings_editor/settings_layout.h"
#include "settings_editor/win32/button_art.h"
#include "settings_editor/win32/form_kit.h"
#include "shared/menu_files.h"
#include "shared/settings_file.h"

namespace qpad::editor {
namespace {

using namespace win32;
using namespace settings_layout;
using platform::win32::CheckBox;
using platform::win32::ComboBox;
using platform::win32::CreateControl;
using platform::win32::ListBox;
using platform::win32::PictureBox;
using platform::win32::ProcessPendingMessages;
using platform::win32::TrackBar;

// No sizing border or maximize box: the window's size changes only through ApplyWidth and DPI
// changes. WindowSizeAt measures the frame with these same styles.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT lets IsDialogMessage tab into the controls inside the timing panels, and
// WS_EX_APPWINDOW gives the popup a taskbar button.
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;

// The selector buttons in the order of the category table.
struct SelectorButton {
  int id;
  ButtonArt art;
  const wchar_t* hint;
};
// Entry i belongs to Categories()[i]: OnCommand and DrawButton both map a button to
// `Categories()[i].menu` by this index.
const SelectorButton kSelectors[kCategoryCount] = {
    {ids::SpeedButton1, art::FixedText, L"定型文字"},   {ids::SpeedButton3, art::ShortcutKey, L"ショートカット"},
    {ids::SpeedButton4, art::Launcher, L"ランチャー"},  {ids::SpeedButton5, art::WindowOperation, L"ウィンドウ操作"},
    {ids::SpeedButton6, art::Browser, L"ブラウザ操作"},
};

// The other picture buttons of the window.
struct PictureButton {
  int id;
  ButtonArt art;
};
// Drawn with their pictures but never in the checked look.
const PictureButton kPictureButtons[] = {
    {ids::SBtn_Up, art::ArrowUp},
    {ids::SBtn_Dn, art::ArrowDown},
    {ids::SBtn_Kakutyou, art::Widen},
    {ids::SBtn_Kakutyou2, art::Narrow},
};

LabelLook TitleStripLook() {
  LabelLook look;
  look.back = kTeal;
  look.text = kWhite;
  look.centreVertically = true;
  look.font = {kCaptionFontPx};
  return look;
}

LabelLook PlainLook(int fontPx, bool bold = false, bool underline = false) {
  LabelLook look;
  look.font = {fontPx, bold, underline};
  return look;
}

LabelLook WhiteBoxLook(Align align) {
  LabelLook look;
  look.back = kWhite;
  look.align = align;
  look.centreVertically = true;
  look.font = {kCaptionFontPx};
  return look;
}

// Converts UTF-8 text to the UTF-16 that the wide Win32 calls take.
std::wstring Wide(const char* utf8) { return platform::Utf8ToWide(utf8); }

}  // namespace

// `itemEditor_` is a reference, so the item editor must outlive this window; wWinMain declares it
// first, so it is destroyed last.
TFrm_Set::TFrm_Set(DataFolder data, TFrm_SetSub& itemEditor) : data_(std::move(data)), itemEditor_(itemEditor) {}

bool TFrm_Set::Create() {
  // At the scale of the monitor where the window opens.
  const platform::MonitorInfo monitor = platform::win32::MonitorAtPoint(kScreenPosition);
  // Every opening starts at the narrow width.
  const SIZE size = WindowSizeAt(FormScale(monitor.dpi), kNarrow);
  const platform::Point at = ScreenPositionOn(kScreenPosition, {size.cx, size.cy}, monitor);
  platform::win32::WindowDescription description;
  description.className = kClassName;
  description.caption = L"Quillpad カスタマイズ";
  description.style = kStyle;
  description.exStyle = kExStyle;
  description.bounds = {at.x, at.y, at.x + size.cx, at.y + size.cy};
  description.background = SolidBrush(kMoneyGreen);
  if (!CreateNativeWindow(description)) return false;
  // Destroying the window runs WM_DESTROY, which posts the quit message as well.
  if (!FormCreate()) {
    ::DestroyWindow(Handle());
    return false;
  }
  return true;
}

void TFrm_Set::Show() {
  FormShow();
  ::ShowWindow(Handle(), SW_SHOW);
  ::SetForegroundWindow(Handle());
}

// HandleDpiMessage gets three callbacks: the current DPI, the window size at a new DPI for the
// width mode in use, and a new layout. When it takes the message, its answer is returned.
LRESULT TFrm_Set::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Moved onto a monitor of another DPI.
  if (auto answer = platform::win32::HandleDpiMessage(Handle(), message, wParam, lParam,
                                                      {[this] { return layout_.Scale().Dpi(); },
                                                       [this](int32_t dpi) {
                                                         const SIZE size = WindowSizeAt(FormScale(dpi), width_);
                                                         return platform::Point{size.cx, size.cy};
                                                       },
                                                       [this](int32_t dpi) { LayOut(FormScale(dpi)); }}))
    return *answer;
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_HSCROLL:
      // Each bar's change refreshes only the value label of the bar the message names.
      for (int i = 0; i < kTimingBarCount; ++i)
        if (reinterpret_cast<HWND>(lParam) == bars_[i].Handle()) TBar_Change(i);
      return 0;
    case WM_DRAWITEM:
      // Owner-drawn buttons are all painted here.
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CLOSE:
      return 0;  // the run ends through "終了" only
    case WM_QUERYENDSESSION:
      // Returning FALSE holds the shutdown back; SessionMayEnd decides.
      return SessionMayEnd(static_cast<UINT>(lParam)) ? TRUE : FALSE;
    case WM_ENDSESSION:
      FormEndSession(wParam != FALSE);
      return 0;
    case WM_DESTROY:
      FormDestroy();
      ::PostQuitMessage(0);
      return 0;
  }
  return Default(message, wParam, lParam);
}

// Controls come first, because LayOut and the loading steps work on them.
bool TFrm_Set::FormCreate() {
  CreateControls();
  LayOut(FormScale(platform::win32::DpiForWindow(Handle())));
  // Linked only when the resident program runs; its absence is no fault.
  if (residentLink_.OpenExisting()) {
    hookWindow_ = residentLink_.Window();
    hookMessage_ = residentLink_.Message();
  }

  // An empty `readError` means the file was not found, and anything else is a read error shown
  // with its text. Either way, returning false ends the run before anything can be saved.
  LoadSettingsResult settings = LoadSettings(data_, settings_, names_, table_);
  if (!settings.found) {
    std::string problem = settings.readError.empty()
                              ? "設定ファイル「Qpad.ini」が見つかりません。\n"
                                "Qpad.exe と同じフォルダーにある\n"
                                "Qpad_Set.exe を起動してください。"
                              : "設定ファイル「Qpad.ini」を読み込めません。\n" + settings.readError;
    Tell(problem + "\n何も保存せずに終了します。");
    return false;
  }
  if (!settings.conversionError.empty()) {
    Tell(settings.conversionError + "\n\n設定ファイル「Qpad.ini」を読み込めないため、何も保存せずに終了します。");
    return false;
  }
  // Only from here on do SaveFiles write anything and does "終了" post a reload.
  loaded_ = true;
  // Menus that fail to load are reported but do not end the run; the pump keeps the window
  // answering during the load.
  LoadMenusResult menus = LoadMenus(data_, BlankLines::Drop, table_, ProcessPendingMessages);
  if (!menus.ok) Tell(menus.message);

  ::DeleteMenu(::GetSystemMenu(Handle(), FALSE), SC_CLOSE, MF_BYCOMMAND);
  ::DrawMenuBar(Handle());
  return true;
}

// Each control is made through `layout_` with its design rectangle; LayOut later places them all
// at the window's scale.
void TFrm_Set::CreateControls() {
  HWND w = Handle();
  const FontSpec font{kFormFontPx};
  FormLayout& f = layout_;

  // Left half: menu item editing.
  f.Label(w, ids::Label7, L"　メニュー項目編集", kLabel7Rect, TitleStripLook());
  for (int i = 0; i < kCategoryCount; ++i) {
    HWND button = f.FlatButton(w, kSelectors[i].id, kSelectors[i].hint, SelectorButtonRect(i), font);
    ::EnableWindow(button, FALSE);  // until the menus are known to be there
  }
  f.Label(w, ids::Label15, L"項目リスト", kLabel15Rect, PlainLook(kFormFontPx, true, true));
  // SelectCategory writes the chosen category's caption here.
  f.Label(w, ids::Label2, L"", kLabel2Rect, PlainLook(kFormFontPx, true, true));
  f.Standard(w, ids::ListBox_ItemList, L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
             kListBoxItemListRect, font, WS_EX_CLIENTEDGE);
  f.FlatButton(w, ids::SBtn_Up, L"", kSBtnUpRect, font);
  f.FlatButton(w, ids::SBtn_Dn, L"", kSBtnDnRect, font);
  f.Label(w, ids::Label1, L"入替", kLabel1Rect, PlainLook(kCaptionFontPx));
  f.FlatButton(w, ids::SpeedButton2, L"項目追加", kSpeedButton2Rect, font);
  f.FlatButton(w, ids::SBtn_ItemEdit, L"選択項目編集", kSBtnItemEditRect, font);
  f.FlatButton(w, ids::SBtn_ItemDel, L"選択項目削除", kSBtnItemDelRect, font);
  LabelLook rule;
  rule.back = kGrey;
  f.Label(w, ids::Label6, L"", kLabel6Rect, rule);
  LabelLook expand = PlainLook(kCaptionFontPx);
  expand.centreVertically = true;
  f.Label(w, ids::Label22, L"拡張→", kLabel22Rect, expand);
  f.FlatButton(w, ids::SBtn_Kakutyou, L"", kSBtnKakutyouRect, font);
  f.FlatButton(w, ids::SBtn_End, L"終了", kSBtnEndRect, font);  // then moved by the width mode

  // Right half: the timing page.
  f.Label(w, ids::Label8, L"　タイミング設定（詳細はマニュアル参照）", kLabel8Rect, TitleStripLook());
  // Case i of DisplayCases() becomes combo row i, and ComboBox1Change uses the selected index as
  // the display case.
  ComboBox combo(f.Standard(w, ids::ComboBox1, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                            kComboBox1Rect, FontSpec{kCaptionFontPx}));
  for (const DisplayCase& displayCase : DisplayCases()) combo.AddString(Wide(displayCase.text));
  LabelLook white;
  white.back = kWhite;
  f.Label(w, ids::Label3, L"", kLabel3Rect, white);
  // Placed and sized with its picture (PlacePicture).
  HWND image =
      CreateControl(w, ids::Image1, L"STATIC", L"", SS_BITMAP, {kImage1Place.x, kImage1Place.y, 0, 0}, nullptr);
  ::SetWindowPos(image, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  for (int i = 0; i < kTimingBarCount; ++i) CreateTimingPanel(i);
  CreatePenTouchPanel();
  f.FlatButton(w, ids::SBtn_Kakutyou2, L"", kSBtnKakutyou2Rect, font);
  f.Label(w, ids::Label24, L"←拡張閉じる", kLabel24Rect, expand);
}

// One-line bars use the one-line rows and the top shared by one-line panels. Child identifiers are
// offset by `index`, so TBar_Change finds the value label with ControlById on the panel.
void TFrm_Set::CreateTimingPanel(int index) {
  const TimingBar& bar = TimingBars()[index];
  const bool oneLine = bar.oneLine;
  const TimingPanelRows& rows = oneLine ? kOneLineRows : kTwoLineRows;
  FormLayout& f = layout_;
  // Its top is the display case's (ArrangeTimingPanels).
  HWND panel = f.Panel(Handle(), ids::TimingPanel + index,
                       TimingPanelRect(oneLine ? kPanel8Top : TimingPanelFirstTop(index), oneLine), kMoneyGreen, true);
  panels_[index] = panel;
  LabelLook caption = PlainLook(kCaptionFontPx);
  caption.centreVertically = oneLine;
  f.Label(panel, ids::TimingCaption + index, Wide(bar.caption), rows.caption, caption);
  TrackBar trackBar(f.Standard(panel, ids::TimingBar + index, TRACKBAR_CLASSW, L"",
                               WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS, rows.bar, std::nullopt));
  f.Label(panel, ids::TimingValue + index, L"", rows.value, WhiteBoxLook(oneLine ? Align::Center : Align::Right));
  f.Label(panel, ids::TimingUnit + index, Wide(bar.unit), rows.unit, WhiteBoxLook(Align::Left));
  trackBar.SetRange(bar.min, bar.max);
  trackBar.SetLineSize(bar.lineSize);
  trackBar.SetPageSize(bar.pageSize);
  // A range wider than 60 gets a tick every 10, otherwise every 5: 0..100 gives 10, 0..50 gives 5.
  trackBar.SetTickFrequency(bar.max - bar.min > 60 ? 10 : 5);
  bars_[index] = trackBar;
}

void TFrm_Set::CreatePenTouchPanel() {
  FormLayout& f = layout_;
  HWND panel = f.Panel(Handle(), ids::Panel_PenTouch, kPanelPenTouchRect, kMoneyGreen, true);
  f.Standard(panel, ids::CheckBox_PenTouchOnly, L"BUTTON", L"ペンとタッチだけに反応する", WS_TABSTOP | BS_AUTOCHECKBOX,
             kCheckBoxPenTouchOnlyRect, FontSpec{kCaptionFontPx});
  // A pen tablet whose driver has Windows Ink off sends plain mouse input.
  f.Label(panel, ids::Label_PenTouchHint, L"※Windows Ink を切ったペンタブレットは反応しません", kLabelPenTouchHintRect,
          PlainLook(kHintFontPx));
}

// The end button goes to `endButtonLeft_`, not its design left, the panels go to `tops_`, and the
// picture is chosen again for the new DPI.
void TFrm_Set::LayOut(const FormScale& scale) {
  layout_.Apply(scale);
  // A list box takes its rows' height from a new font; the design's comes after.
  ItemList().SetItemHeight(scale(kListRowHeight));
  PlaceEndButton();
  ArrangeTimingPanels();
  LoadPicture();
}

// The height is the scaled client height plus the frame height at that scale.
SIZE TFrm_Set::WindowSizeAt(const FormScale& scale, const WidthMode& mode) {
  // The widths of the tables are the whole window's: their frame's share at
  // 96 DPI becomes the frame at the scale, the rest is scaled.
  const SIZE frameAt96 = WindowFrame(kStyle, kExStyle, FormScale());
  const SIZE frame = WindowFrame(kStyle, kExStyle, scale);
  return {WindowExtent(mode.windowWidth, frameAt96.cx, frame.cx, scale), scale(kClientHeight) + frame.cy};
}

// Each bar takes its stored position, then TBar_Change writes its value label. Selector buttons
// are enabled only for categories whose menus are there, and the first such category is selected.
void TFrm_Set::FormShow() {
  BarPositions positions = PositionsFromSettings(settings_);
  for (int i = 0; i < kTimingBarCount; ++i) {
    bars_[i].SetPosition(positions[i]);
    TBar_Change(i);
  }
  CheckBox(Control(ids::CheckBox_PenTouchOnly)).SetChecked(settings_.PenTouchOnly);
  for (int i = 0; i < kCategoryCount; ++i)
    ::EnableWindow(Control(kSelectors[i].id), CategoryAvailable(table_, Categories()[i].menu));
  SelectCategory(FirstAvailableCategory(table_));
  ComboBox(Control(ids::ComboBox1)).SetSelection(0);
  ComboBox1Change();
  ApplyWidth(kNarrow);
  // The first opening keeps "終了" where the design put it.
  endButtonLeft_ = kEndButtonDesignLeft;
  PlaceEndButton();
}

// `endButtonLeft_` is in design units; the scale turns it into pixels.
void TFrm_Set::PlaceEndButton() {
  PlaceControl(Control(ids::SBtn_End), {endButtonLeft_, kBottomRowTop, kSBtnEndRect.width, kSBtnEndRect.height},
               layout_.Scale());
}

// Selector buttons are checked first. A command from the combo box counts only on a selection
// change, and a double click on the list edits the row like the edit button.
void TFrm_Set::OnCommand(int id, int notification) {
  for (int i = 0; i < kCategoryCount; ++i)
    if (id == kSelectors[i].id) return SelectCategory(Categories()[i].menu);
  switch (id) {
    case ids::SpeedButton2:
      return SBtn_ListAddClick();
    case ids::SBtn_ItemEdit:
      return SBtn_ItemEditClick();
    case ids::SBtn_ItemDel:
      return SBtn_ItemDelClick();
    case ids::SBtn_Up:
      return SBtn_UpDnClick(MoveDirection::Up);
    case ids::SBtn_Dn:
      return SBtn_UpDnClick(MoveDirection::Down);
    case ids::SBtn_Kakutyou:
      return SBtn_KakutyouClick();
    case ids::SBtn_Kakutyou2:
      return SBtn_Kakutyou2Click();
    case ids::SBtn_End:
      return SBtn_EndClick();
    case ids::ComboBox1:
      if (notification == CBN_SELCHANGE) ComboBox1Change();
      return;
    case ids::ListBox_ItemList:
      if (notification == LBN_DBLCLK) SBtn_ItemEditClick();
      return;
  }
}

// A menu with no category clears the caption and disables the editing buttons. The selectors are
// repainted because their checked look follows `currentMenu_`. The list is refilled only when the
// menu changed.
void TFrm_Set::SelectCategory(int menu) {
  const Category* category = CategoryOfMenu(menu);
  ::SetWindowTextW(Control(ids::Label2), category ? Wide(category->caption).c_str() : L"");
  const bool changed = menu != currentMenu_;
  currentMenu_ = menu;
  const bool editable = category != nullptr;
  for (int id : {ids::SpeedButton2, ids::SBtn_ItemEdit, ids::SBtn_ItemDel, ids::SBtn_Up, ids::SBtn_Dn})
    ::EnableWindow(Control(id), editable);
  for (const SelectorButton& selector : kSelectors) ::InvalidateRect(Control(selector.id), nullptr, FALSE);
  if (changed) RefillItemList();
}

// Null when the current menu is not available; otherwise a pointer into `table_`.
Menu* TFrm_Set::CurrentMenu() {
  if (!CategoryAvailable(table_, currentMenu_)) return nullptr;
  return &table_[currentMenu_];
}

int TFrm_Set::SelectedRow() const { return ItemList().Selection(); }

ListBox TFrm_Set::ItemList() const { return ListBox(Control(ids::ListBox_ItemList)); }

// Drawing is off during the reset and the additions and is then requested once, which avoids a
// repaint for each row.
void TFrm_Set::RefillItemList() {
  ListBox list = ItemList();
  list.SetRedraw(false);
  list.ResetContent();
  if (Menu* menu = CurrentMenu())
    for (const std::string& row : ItemRows(*menu)) list.AddString(platform::Cp932ToWide(row));
  list.SetRedraw(true);
  ::InvalidateRect(list.Handle(), nullptr, TRUE);
}

// Passing false asks the editor for a new item; an empty record means it was cancelled. The row's
// text is taken before the record is moved into the menu.
void TFrm_Set::SBtn_ListAddClick() {
  Menu* menu = CurrentMenu();
  if (menu == nullptr) return;
  std::string record = itemEditor_.ShowModal(ItemHandOver{CategoryOfMenu(currentMenu_)->kind, false, {}, {}});
  if (record.empty()) return;
  std::wstring row = platform::Cp932ToWide(ExtractDisplayName(record));
  AppendItem(*menu, std::move(record));
  ItemList().AddString(row);
}

// Items begin at `elements[1]`, so list row r is `elements[r + 1]`; the row is checked against
// ItemCount first. The new text is read before the record is moved, and the replaced row is
// selected again.
void TFrm_Set::SBtn_ItemEditClick() {
  Menu* menu = CurrentMenu();
  int row = SelectedRow();
  if (menu == nullptr || row < 0 || row >= menu->ItemCount()) return;
  const std::string& current = menu->elements[static_cast<size_t>(row) + 1];
  std::string record = itemEditor_.ShowModal(
      ItemHandOver{CategoryOfMenu(currentMenu_)->kind, true, ExtractDisplayName(current), current});
  if (record.empty()) return;
  std::wstring text = platform::Cp932ToWide(ExtractDisplayName(record));
  ReplaceItem(*menu, row, std::move(record));
  ListBox list = ItemList();
  list.DeleteString(row);
  list.InsertString(row, text);
  list.SetSelection(row);
}

// The list is rebuilt only when DeleteItem reports a change.
void TFrm_Set::SBtn_ItemDelClick() {
  Menu* menu = CurrentMenu();
  if (menu != nullptr && DeleteItem(*menu, SelectedRow())) RefillItemList();
}

void TFrm_Set::SBtn_UpDnClick(MoveDirection direction) {
  Menu* menu = CurrentMenu();
  if (menu != nullptr && MoveItem(*menu, SelectedRow(), direction)) RefillItemList();
}

void TFrm_Set::ComboBox1Change() {
  int displayCase = ComboBox(Control(ids::ComboBox1)).Selection();
  // The picture first; a missing or unreadable one leaves the box blank.
  displayCase_ = displayCase;
  LoadPicture();
  // The new case decides which timing panels show and where.
  tops_ = PanelTopsFor(displayCase);
  ArrangeTimingPanels();
}

void TFrm_Set::LoadPicture() {
  // The one drawn for the scale, else a smaller one; a missing or
  // unreadable picture leaves the box blank.
  PictureBox(Control(ids::Image1)).SetBitmap(nullptr);
  picture_.Reset();
  // Files are tried in the order given; the first that loads wins, and paths are relative to the
  // program folder.
  for (const std::string& file : PictureFilesFor(displayCase_, layout_.Scale().Dpi())) {
    const std::wstring path = (platform::ProgramFolder() / platform::Utf8ToWide(file)).wstring();
    picture_.Reset(static_cast<HBITMAP>(::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    if (picture_) break;
  }
  PictureBox(Control(ids::Image1)).SetBitmap(picture_.Get());
  PlacePicture();
}

void TFrm_Set::PlacePicture() {
  // At its own size, never stretched: a picture file has its pixels.
  HWND image = Control(ids::Image1);
  BITMAP size{};
  // With no picture, the size stays 0 x 0 and the image control shrinks to nothing.
  if (picture_) ::GetObjectW(picture_.Get(), sizeof size, &size);
  const platform::Point place = layout_.Scale()(kImage1Place);
  ::SetWindowPos(image, HWND_TOP, place.x, place.y, size.bmWidth, size.bmHeight, 0);
  ::InvalidateRect(Control(ids::Label3), nullptr, TRUE);
  ::InvalidateRect(image, nullptr, TRUE);
}

// A bar with no top for the current display case is hidden; a shown panel is only moved, never
// resized.
void TFrm_Set::ArrangeTimingPanels() {
  const FormScale& scale = layout_.Scale();
  for (int i = 0; i < kTimingBarCount; ++i) {
    if (tops_[i]) {
      ::SetWindowPos(panels_[i], nullptr, scale(kTimingPanelLeft), scale(*tops_[i]), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      ::ShowWindow(panels_[i], SW_SHOW);
    } else {
      ::ShowWindow(panels_[i], SW_HIDE);
    }
  }
}

void TFrm_Set::TBar_Change(int index) {
  int position = bars_[index].Position();
  ::SetWindowTextW(ControlById(panels_[index], ids::TimingValue + index),
                   Wide(ValueLabelText(position).c_str()).c_str());
}

void TFrm_Set::SBtn_KakutyouClick() { ApplyWidth(kWide); }

void TFrm_Set::SBtn_Kakutyou2Click() { ApplyWidth(kNarrow); }

// `width_` is kept so that a later DPI change sizes the window for the same mode. Focus leaves the
// expand button before it is hidden, so the keyboard is not left on a hidden control.
void TFrm_Set::ApplyWidth(const WidthMode& mode) {
  width_ = mode;
  endButtonLeft_ = mode.endButtonLeft;
  const SIZE size = WindowSizeAt(layout_.Scale(), mode);
  ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceEndButton();
  HWND expand = Control(ids::SBtn_Kakutyou);
  if (!mode.expandButtonVisible && ::GetFocus() == expand) ::SetFocus(Control(ids::SBtn_End));
  // The label goes with its button, so that no caption points at nothing.
  for (HWND control : {expand, Control(ids::Label22)})
    ::ShowWindow(control, mode.expandButtonVisible ? SW_SHOW : SW_HIDE);
}

void TFrm_Set::SBtn_EndClick() {
  // Writing lets pending messages run: a second press meanwhile waits for
  // nothing.
  if (saving_) return;
  // Runs the pump while writing; `saving_` makes a second press return above.
  Status written = SaveFiles(ProcessPendingMessages);
  // The edits stay in the window until they are in the files, unless the
  // user chooses to end without them.
  if (!written.ok() && !Ask(SaveFailedQuestion(written))) return;
  ProcessPendingMessages();
  // Also after ending without saving: what was written reaches Qpad.
  if (loaded_ && residentLink_.IsOpen()) {
    ::PostMessageW(hookWindow_, hookMessage_, hook::kCodeReload, 0);
    // Lets the posted request go out before the window is destroyed.
    ProcessPendingMessages();
  }
  ::DestroyWindow(Handle());
}

// Before the settings were loaded, nothing is written and the result is Ok. `saving_` is set for
// the whole write, while the pump may run other handlers. The bars' positions and the check box go
// into `settings_` first.
Status TFrm_Set::SaveFiles(const PumpMessages& pump) {
  if (!loaded_) return Status::Ok();
  saving_ = true;
  BarPositions positions{};
  for (int i = 0; i < kTimingBarCount; ++i) positions[i] = bars_[i].Position();
  StorePositions(positions, settings_);
  settings_.PenTouchOnly = CheckBox(Control(ids::CheckBox_PenTouchOnly)).Checked();
  Status written = SaveEditorFiles(data_, settings_, names_, table_, pump);
  saving_ = false;
  return written;
}

bool TFrm_Set::SessionMayEnd(UINT reason) {
  // Written as "終了" would, without boxes that nobody would answer; no
  // reload request: Qpad ends with the session too.
  Status written = SaveFiles({});
  // Remembered, so WM_ENDSESSION does not write a second time.
  savedForSession_ = written.ok();
  if (savedForSession_) {
    ::ShutdownBlockReasonDestroy(Handle());
    return true;
  }
  // Held back, the system tells the user why; a critical end cannot be.
  ::ShutdownBlockReasonCreate(Handle(), platform::Utf8ToWide(SessionHeldReason(written)).c_str());
  // A critical end is allowed even when the files could not be written.
  return (reason & ENDSESSION_CRITICAL) != 0;
}

void TFrm_Set::FormEndSession(bool ending) {
  if (!ending) {
    // The session goes on, and so does the editing.
    ::ShutdownBlockReasonDestroy(Handle());
    savedForSession_ = false;
    return;
  }
  // Writes now if the query did not; then destroying the window ends the message loop.
  if (!savedForSession_) savedForSession_ = SaveFiles({}).ok();
  ::DestroyWindow(Handle());
}

void TFrm_Set::FormDestroy() { residentLink_.Close(); }

// Selector buttons look checked when their menu is the current one. Any other owner-drawn button
// is drawn without a picture.
void TFrm_Set::DrawButton(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  for (int i = 0; i < kCategoryCount; ++i)
    if (id == kSelectors[i].id)
      return DrawFlatButton(item, kSelectors[i].art, Categories()[i].menu == currentMenu_, layout_.Scale());
  for (const PictureButton& button : kPictureButtons)
    if (id == button.id) return DrawFlatButton(item, button.art, false, layout_.Scale());
  DrawFlatButton(item, nullptr, false, layout_.Scale());
}

// Finds only direct children of the main window; controls inside the timing panels are looked up
// on their panel.
HWND TFrm_Set::Control(int id) const { return ControlById(Handle(), id); }

}  // namespace qpad::editor
