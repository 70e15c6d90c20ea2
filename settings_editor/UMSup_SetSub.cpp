/*
 * Runs the item editor as a modal dialog over the settings window: ShowModal fills the controls
 * from the hand-over, shows the one page that matches the item's kind and pumps messages until
 * open_ drops. One page per item kind is built at creation, all under a shared name strip and the
 * "登録" and "キャンセル" buttons, and layout_ rescales every control whenever the DPI changes. The text
 * stays in the controls until "登録" reads it into form_. Register then returns either a record,
 * which ShowModal hands back, or a refusal that keeps the dialog open. "キャンセル", Escape and the
 * close box all end with an empty string, and the two key boxes are subclassed so that every key
 * reaches form_.keys.
 */
#include "settings_editor/UMSup_SetSub.h"

#include <commctrl.h>
#include <commdlg.h>
#include <imm.h>

#include <vector>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "platform/win32/controls.h"
#include "platform/win32/dpi_window.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/monitors.h"
#include "settings_editor/form_ids.h"
#include "settings_editor/item_editor_layout.h"
#include "settings_editor/win32/browser_capture.h"
#include "settings_editor/win32/button_art.h"
#include "settings_editor/win32/form_kit.h"

namespace qpad::editor {
namespace {

using namespace win32;
using namespace item_editor_layout;
using platform::win32::CheckBox;
using platform::win32::CreateControl;
using platform::win32::EditBox;

// form_ keeps its text as UTF-8 while the controls take wide strings, so every read and write of a
// box goes through these two.
std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8); }
std::string Utf8(const std::wstring& wide) { return platform::WideToUtf8(wide); }

// The same style pair is used to create the window and to measure its frame in WindowSizeAt, so
// the computed size matches the frame Windows actually draws.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Every label uses the form's font size; wrapping is asked for only where a sentence is longer
// than its label.
LabelLook TextLook(bool wrap = false) {
  LabelLook look;
  look.font = {kFontPx};
  look.wrap = wrap;
  return look;
}

// The memo's first row as the memo shows it, wrapped at its width.
class MemoFirstRow : public MemoRows {
 public:
  // Register reads the first row through the MemoRows interface, so it gets the row the control
  // displays rather than text cut at the first line break in form_.memo.
  explicit MemoFirstRow(HWND memo) : memo_(memo) {}
  std::string FirstRow() const override { return Utf8(memo_.Line(0)); }

 private:
  EditBox memo_;
};

}  // namespace

// The owner is kept so ShowModal can hand the foreground back to it. The size comes from the DPI
// of the monitor that holds kScreenPosition, and the position is then worked out on that monitor.
// Controls are built during creation, from WM_CREATE.
bool TFrm_SetSub::Create(HWND owner) {
  owner_ = owner;
  // At the scale of the monitor where the dialog opens.
  const platform::MonitorInfo monitor = platform::win32::MonitorAtPoint(kScreenPosition);
  const SIZE size = WindowSizeAt(FormScale(monitor.dpi));
  const platform::Point at = ScreenPositionOn(kScreenPosition, {size.cx, size.cy}, monitor);
  platform::win32::WindowDescription description;
  description.className = kClassName;
  description.caption = L"Quillpad カスタマイズ";
  description.style = kStyle;
  description.exStyle = kExStyle;
  description.bounds = {at.x, at.y, at.x + size.cx, at.y + size.cy};
  description.owner = owner;
  description.background = SolidBrush(kMoneyGreen);
  return CreateNativeWindow(description);
}

SIZE TFrm_SetSub::WindowSizeAt(const FormScale& scale) {
  // The design gives the whole window: the frame's share at 96 DPI becomes
  // the frame at the scale, the rest is scaled.
  const SIZE frameAt96 = WindowFrame(kStyle, kExStyle, FormScale());
  const SIZE frame = WindowFrame(kStyle, kExStyle, scale);
  // The design's height counts the caption as it is at base DPI, the same basis that frameAt96 is
  // measured at.
  const int designedHeight =
      platform::win32::SystemMetricForDpi(SM_CYCAPTION, platform::kBaseDpi) + kHeightBelowCaption;
  return {WindowExtent(kWindowWidth, frameAt96.cx, frame.cx, scale),
          WindowExtent(designedHeight, frameAt96.cy, frame.cy, scale)};
}

// HandleDpiMessage gets three callbacks: the DPI the layout now has, the window size at a new DPI,
// and a relayout at that DPI. When it answers, the message is fully handled here.
LRESULT TFrm_SetSub::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Moved onto a monitor of another DPI.
  if (auto answer = platform::win32::HandleDpiMessage(Handle(), message, wParam, lParam,
                                                      {[this] { return layout_.Scale().Dpi(); },
                                                       [](int32_t dpi) {
                                                         // WindowSizeAt is static, so this callback needs no
                                                         // capture.
                                                         const SIZE size = WindowSizeAt(FormScale(dpi));
                                                         return platform::Point{size.cx, size.cy};
                                                       },
                                                       [this](int32_t dpi) { layout_.Apply(FormScale(dpi)); }}))
    return *answer;
  switch (message) {
    // CreateNativeWindow sends WM_CREATE before it returns, so every page and button exists by the
    // time Create returns.
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      // TRUE tells Windows the owner-drawn button has been painted.
      return TRUE;
    case WM_CLOSE:
      SBtn_CanselClick();  // the close box acts as "キャンセル"
      return 0;
    case WM_NCDESTROY:
      // Clearing open_ here also ends a running modal loop if the window is destroyed while the
      // dialog is up.
      open_ = false;
      break;
  }
  return Default(message, wParam, lParam);
}

// Installed on both key boxes with the control's id as the subclass id and this form as
// selfPointer. The id tells which box got the key.
LRESULT CALLBACK TFrm_SetSub::KeyBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR selfPointer) {
  auto* self = reinterpret_cast<TFrm_SetSub*>(selfPointer);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DLGC_WANTCHARS;  // Tab and Enter are keys to capture too
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Exceptions are swallowed so they never unwind through the window procedure into Windows.
      try {
        if (id == ids::Edit_keyIn) self->Edit_keyInKeyDown(static_cast<int>(wParam));
        if (id == ids::Edit_keyIn2Key) self->Edit_keyIn2KeyKeyDown(static_cast<int>(wParam));
      } catch (...) {
      }
      // A key with Alt, or F10, is a key to record here, not a command for
      // the dialog: Alt+F4 would otherwise close the editor and lose the
      // input, and Alt+Space or F10 open the system menu.
      if (message == WM_SYSKEYDOWN) return 0;
      break;
    case WM_SYSCHAR:
      return 0;  // no menu mnemonic to look for, and no beep
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(box, KeyBoxProc, id);
      break;
  }
  return ::DefSubclassProc(box, message, wParam, lParam);
}

// The pages are created before the name strip, and the strip is then raised to the top of the
// z-order so it lies over them. All controls are placed in design units, and the final Apply
// scales them to the DPI of the window.
void TFrm_SetSub::CreateControls() {
  HWND w = Handle();
  const FontSpec font{kFontPx};
  FormLayout& f = layout_;
  // Each page starts hidden; FormShow shows only the page for the item being edited.
  for (int kind = 0; kind < kItemKindCount; ++kind) pages_[kind] = CreatePage(static_cast<ItemKind>(kind));

  // The name strip lies over the upper part of whichever page is shown.
  HWND strip = f.Panel(w, ids::NamePanel, kNamePanelRect, kMoneyGreen, true);
  f.Label(strip, ids::NameLabel, L"名称：", kNameLabelRect, TextLook());
  f.Standard(strip, ids::Edit_Name, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, kEditNameRect, font, WS_EX_CLIENTEDGE);
  ::SetWindowPos(strip, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  f.FlatButton(w, ids::SBtn_Cansel, L"キャンセル", kSBtnCanselRect, font);
  f.FlatButton(w, ids::SBtn_Set, L"登録", kSBtnSetRect, font);
  layout_.Apply(FormScale(platform::win32::DpiForWindow(w)));
}

HWND TFrm_SetSub::CreatePage(ItemKind kind) {
  const FontSpec font{kFontPx};
  FormLayout& f = layout_;
  const int index = static_cast<int>(kind);
  // Page and title ids are offset by the kind's index, so the ItemKind order must match the id
  // order.
  HWND page = f.Panel(Handle(), ids::Panel_Moji + index, kPageRect, kMoneyGreen, true);
  ::ShowWindow(page, SW_HIDE);
  LabelLook title;
  title.back = kTeal;
  title.text = kWhite;
  title.centreVertically = true;
  title.font = font;
  f.Label(page, ids::PageTitle + index, Wide(PageOf(kind).title), kTitleStripRect, title);
  const DWORD editStyle = WS_TABSTOP | ES_AUTOHSCROLL;

  switch (kind) {
    case ItemKind::FixedText:
      f.Label(page, ids::MojiLabel, L"投入したい文を入力してください。", kMojiLabelRect, TextLook());
      f.Standard(page, ids::Memo, L"EDIT", L"", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                 kMemoRect, font, WS_EX_CLIENTEDGE);
      break;
    case ItemKind::ShortcutKey: {
      f.Label(page, ids::SKeyLabel, L"下のボックスにキーを入力してください", kSKeyLabelRect, TextLook());
      const struct {
        int id;
        const wchar_t* text;
        LayoutRect bounds;
      } boxes[] = {{ids::CheckBox_Shift, L"Shift", kCheckBoxShiftRect},
                   {ids::CheckBox_Alt, L"Alt", kCheckBoxAltRect},
                   {ids::CheckBox_Ctrl, L"Ctrl", kCheckBoxCtrlRect}};
      for (const auto& box : boxes)
        f.Standard(page, box.id, L"BUTTON", box.text, WS_TABSTOP | BS_AUTOCHECKBOX, box.bounds, font);
      HWND keyIn = f.Standard(page, ids::Edit_keyIn, L"EDIT", L"", editStyle, kEditKeyInRect, font, WS_EX_CLIENTEDGE);
      f.Label(page, ids::PlusLabel, L"＋", kPlusLabelRect, TextLook());
      HWND keyIn2 =
          f.Standard(page, ids::Edit_keyIn2Key, L"EDIT", L"", editStyle, kEditKeyIn2KeyRect, font, WS_EX_CLIENTEDGE);
      // Each box's subclass id is its control id, which KeyBoxProc compares with Edit_keyIn and
      // Edit_keyIn2Key.
      for (HWND box : {keyIn, keyIn2}) {
        ::SetWindowSubclass(box, KeyBoxProc, ::GetDlgCtrlID(box), reinterpret_cast<DWORD_PTR>(this));
        // The key boxes record keys, not text: with a Japanese input method
        // on, a letter would arrive as VK_PROCESSKEY and be stored as that.
        ::ImmAssociateContextEx(box, nullptr, 0);
      }
      LabelLook keys = TextLook();
      keys.text = RGB(0x00, 0x00, 0x80);
      f.Label(page, ids::Label_Skey, L"", kLabelSkeyRect, keys);
      f.FlatButton(page, ids::SBtn_SKeyClear, L"クリア", kSBtnSKeyClearRect, font);
      break;
    }
    case ItemKind::ProgramLaunch:
      f.Label(page, ids::AppLabel, L"アプリケーションを選択してください（パス付きで指定）", kAppLabelRect, TextLook());
      f.Standard(page, ids::Edit_AppName, L"EDIT", L"", editStyle, kEditAppNameRect, font, WS_EX_CLIENTEDGE);
      f.FlatButton(page, ids::SBtn_CmnDlg, L"・・・", kSBtnCmnDlgRect, font);
      break;
    case ItemKind::WindowOperation: {
      f.Label(page, ids::OpeLabel, L"下のボタンの何れかを選択してください", kOpeLabelRect, TextLook());
      // Button ids run from SBtn_Ws with tags starting at 1: tag 1 is SBtn_Ws and tag 3 is SBtn_Ws
      // + 2. OnCommand and DrawButton undo this by adding 1 to the offset.
      for (const WindowOperationChoice& choice : WindowOperations())
        f.FlatButton(page, ids::SBtn_Ws + choice.tag - 1, Wide(choice.defaultName), OperationButtonRect(choice.tag),
                     font);
      LabelLook display = TextLook();
      display.back = kWhite;
      f.Label(page, ids::Label_Ope, L"", kLabelOpeRect, display);
      break;
    }
    case ItemKind::WebPage:
      f.Label(page, ids::INetLabel, L"ブラウザで登録したいホームページを表示して、下記のボタンを押してください。",
              kINetLabelRect, TextLook(true));
      f.Label(page, ids::INetNote, L"(Edge・Chrome・Firefox対応）", kINetNoteRect, TextLook());
      f.FlatButton(page, ids::SBtn_UrlGet, L"URLを取得する", kSBtnUrlGetRect, font);
      f.Label(page, ids::UrlLabel, L"登録するURL", kUrlLabelRect, TextLook());
      f.Standard(page, ids::Edit_Url, L"EDIT", L"", editStyle, kEditUrlRect, font, WS_EX_CLIENTEDGE);
      break;
  }
  return page;
}

// Returns an empty string without showing anything if the window is missing or a session is
// already open. Otherwise the result is the registered record, or empty on cancel.
std::string TFrm_SetSub::ShowModal(const ItemHandOver& handOver) {
  if (Handle() == nullptr || open_) return {};
  handOver_ = handOver;
  FormShow();
  open_ = true;
  ::ShowWindow(Handle(), SW_SHOW);
  ::SetForegroundWindow(Handle());
  // The settings window takes no input meanwhile.
  platform::win32::RunModalLoop(
      Handle(), [this] { return !open_; }, /*dialogKeys=*/true);
  open_ = false;
  // The window may have been destroyed during the loop, so Handle() is checked before hiding it.
  if (Handle()) ::ShowWindow(Handle(), SW_HIDE);
  ::SetForegroundWindow(owner_);
  return std::move(result_);
}

// Rescales only when the monitor's DPI differs from the last one applied. The pages are then
// hidden and moved back to the scaled page origin, the window is resized, and the name strip is
// raised again above the pages.
void TFrm_SetSub::FormShow() {
  // At the scale of the monitor the dialog is on now.
  const FormScale scale(platform::win32::DpiForWindow(Handle()));
  if (scale != layout_.Scale()) layout_.Apply(scale);
  for (HWND page : pages_) {
    ::ShowWindow(page, SW_HIDE);
    ::SetWindowPos(page, nullptr, scale(kPageRect.x), scale(kPageRect.y), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  const SIZE size = WindowSizeAt(scale);
  ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
  ::SetWindowPos(Control(ids::NamePanel), HWND_TOP, scale(kNamePanelRect.x), scale(kNamePanelRect.y), 0, 0, SWP_NOSIZE);

  // Every field is reset on each show, whatever the kind, so nothing carries over from the
  // previous item. Key check boxes and the main key box are cleared, and ShowKeys then displays
  // whatever keys the opened form holds.
  form_ = OpenItemForm(handOver_);
  result_.clear();
  ::SetWindowTextW(Control(ids::Edit_Name), Wide(form_.name).c_str());
  ::SetWindowTextW(Control(ids::Memo), Wide(form_.memo).c_str());
  ::SetWindowTextW(Control(ids::Edit_AppName), Wide(form_.program).c_str());
  ::SetWindowTextW(Control(ids::Edit_Url), Wide(form_.url).c_str());
  ::SetWindowTextW(Control(ids::Label_Ope), L"");
  for (int id : {ids::CheckBox_Shift, ids::CheckBox_Alt, ids::CheckBox_Ctrl}) CheckBox(Control(id)).SetChecked(false);
  ::SetWindowTextW(Control(ids::Edit_keyIn), L"");
  ShowKeys();
  RedrawOperationButtons();

  HWND page = pages_[static_cast<int>(form_.kind)];
  ::ShowWindow(page, SW_SHOW);
  // Focus goes to the control that the shown page is mainly for; pages with nothing special start
  // at the name.
  switch (form_.kind) {
    case ItemKind::FixedText:
      ::SetFocus(Control(ids::Memo));
      break;
    case ItemKind::WindowOperation:
      ::SetFocus(Control(ids::SBtn_Ws));
      break;
    default:
      ::SetFocus(Control(ids::Edit_Name));
      break;
  }
}

void TFrm_SetSub::OnCommand(int id, int notification) {
  // The window-operation range is checked first and turned back into a tag, as in DrawButton.
  if (id >= ids::SBtn_Ws && id < ids::SBtn_Ws + kWindowOperationCount) return SBtn_WsClick(id - ids::SBtn_Ws + 1);
  switch (id) {
    case ids::SBtn_Set:
      return SBtn_SetClick();
    case ids::SBtn_Cansel:
    // IDCANCEL is what Escape produces in the modal loop with dialog keys on, so it cancels like
    // the button.
    case IDCANCEL:
      return SBtn_CanselClick();
    case ids::SBtn_SKeyClear:
      return SBtn_SKeyClearClick();
    case ids::SBtn_CmnDlg:
      return SBtn_CmnDlgClick();
    case ids::SBtn_UrlGet:
      return SBtn_UrlGetClick();
    case ids::Edit_Name:
      // Only focus changes on the name box matter here; its other notifications are ignored.
      if (notification == EN_SETFOCUS) Edit_NameEnter();
      return;
  }
}

// All four boxes are read whatever the kind, including the ones on hidden pages.
void TFrm_SetSub::ReadBoxes() {
  form_.name = Utf8(WindowTextOf(Control(ids::Edit_Name)));
  form_.memo = Utf8(WindowTextOf(Control(ids::Memo)));
  form_.program = Utf8(WindowTextOf(Control(ids::Edit_AppName)));
  form_.url = Utf8(WindowTextOf(Control(ids::Edit_Url)));
}

void TFrm_SetSub::SBtn_SetClick() {
  ReadBoxes();
  const std::string nameBefore = form_.name;
  // Register may rewrite form_.name, so the name box is written back only when the name really
  // changed. On a refusal the message is shown and the dialog stays open with the user's input
  // intact.
  RegisterResult result = Register(form_, MemoFirstRow(Control(ids::Memo)));
  if (form_.name != nameBefore) ::SetWindowTextW(Control(ids::Edit_Name), Wide(form_.name).c_str());
  if (!result.ok()) {
    Tell(result.refusal);
    ::SetForegroundWindow(Handle());  // back to the dialog, whatever the box left active
    return;
  }
  Close(std::move(result.record));
}

void TFrm_SetSub::SBtn_CanselClick() { Close({}); }

// Dropping open_ is what ends the modal loop in ShowModal, which then returns result_.
void TFrm_SetSub::Close(std::string result) {
  result_ = std::move(result);
  open_ = false;
}

void TFrm_SetSub::Edit_keyInKeyDown(int virtualKey) {
  // Modifiers are passed twice: the keys physically held, taken from the high bit of GetKeyState,
  // and the ones ticked in the boxes. For example, pressing A while holding Ctrl gives held
  // {false, false, true}.
  auto down = [](int key) { return (::GetKeyState(key) & 0x8000) != 0; };
  auto ticked = [this](int id) { return CheckBox(Control(id)).Checked(); };
  form_.keys.MainKeyDown(virtualKey, Modifiers{down(VK_SHIFT), down(VK_MENU), down(VK_CONTROL)},
                         Modifiers{ticked(ids::CheckBox_Shift), ticked(ids::CheckBox_Alt), ticked(ids::CheckBox_Ctrl)});
  ShowKeys();
}

void TFrm_SetSub::Edit_keyIn2KeyKeyDown(int virtualKey) {
  form_.keys.SecondKeyDown(virtualKey);
  ShowKeys();
}

void TFrm_SetSub::SBtn_SKeyClearClick() {
  form_.keys.Clear();
  ::SetWindowTextW(Control(ids::Edit_keyIn), L"");
  for (int id : {ids::CheckBox_Shift, ids::CheckBox_Alt, ids::CheckBox_Ctrl}) CheckBox(Control(id)).SetChecked(false);
  ShowKeys();
}

// The second box is emptied whenever it is enabled. If it is disabled while it has the focus, the
// focus moves to "クリア" so that it does not stay on a dead box.
void TFrm_SetSub::ShowKeys() {
  ::SetWindowTextW(Control(ids::Label_Skey), Wide(form_.keys.Display()).c_str());
  HWND second = Control(ids::Edit_keyIn2Key);
  const bool enabled = form_.keys.SecondBoxEnabled();
  if (enabled) ::SetWindowTextW(second, L"");
  if (!enabled && ::GetFocus() == second) ::SetFocus(Control(ids::SBtn_SKeyClear));
  ::EnableWindow(second, enabled);
}

void TFrm_SetSub::SBtn_CmnDlgClick() {
  std::wstring folder = platform::ProgramFolder().wstring();
  // 32768 wide characters is the longest path Windows allows, so any selectable path fits in the
  // buffer.
  std::vector<wchar_t> file(32768, L'\0');
  // Pairs of description and pattern, each ending in NUL; the array's own terminator adds the
  // final NUL that ends the list.
  static const wchar_t kFilter[] = L"実行ファイル\0*.exe\0全てのファイル\0*.*\0";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Handle();
  dialog.lpstrFilter = kFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.c_str();
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER;
  // A cancelled or failed dialog gives an empty string, and that string is written into the
  // program box as well.
  std::wstring chosen = ::GetOpenFileNameW(&dialog) ? std::wstring(file.data()) : std::wstring();
  ::SetForegroundWindow(Handle());
  ::SetWindowTextW(Control(ids::Edit_AppName), chosen.c_str());
}

void TFrm_SetSub::SBtn_UrlGetClick() {
  // CapturePage waits on the browser, so a wait cursor is shown until it returns. The URL, the
  // name and the message in the outcome are each applied only when present.
  HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  DdeBrowserWin32 dde;
  AddressBarWin32 addressBar(Handle());
  ClipboardWin32 clipboard(Handle());
  CaptureOutcome outcome = CapturePage(dde, addressBar, clipboard);
  ::SetCursor(previous);
  if (outcome.url) ::SetWindowTextW(Control(ids::Edit_Url), Wide(*outcome.url).c_str());
  if (outcome.name) ::SetWindowTextW(Control(ids::Edit_Name), Wide(*outcome.name).c_str());
  if (!outcome.message.empty()) Tell(outcome.message);
  ::SetForegroundWindow(Handle());
  // The wait for the browser took the focus; a name still to give gets it.
  ::SetFocus(Control(outcome.url && !outcome.name ? ids::Edit_Name : ids::SBtn_UrlGet));
}

void TFrm_SetSub::SBtn_WsClick(int tag) {
  // The name box is read first so ChooseWindowOperation works on the current text; the name it may
  // set is then written back to the box.
  form_.name = Utf8(WindowTextOf(Control(ids::Edit_Name)));
  ChooseWindowOperation(form_, tag);
  ::SetWindowTextW(Control(ids::Label_Ope), Wide(form_.operationDisplay).c_str());
  ::SetWindowTextW(Control(ids::Edit_Name), Wide(form_.name).c_str());
  // Redrawing moves the highlight to the chosen button, because DrawButton compares each tag with
  // form_.operation.
  RedrawOperationButtons();
}

void TFrm_SetSub::RedrawOperationButtons() {
  // Invalidating without erasing leaves the whole painting to DrawButton.
  for (int tag = 1; tag <= kWindowOperationCount; ++tag)
    ::InvalidateRect(Control(ids::SBtn_Ws + tag - 1), nullptr, FALSE);
}

void TFrm_SetSub::Edit_NameEnter() {
  // Names are mostly Japanese: switch the input method on for them.
  HWND name = Control(ids::Edit_Name);
  HIMC context = ::ImmGetContext(name);
  // There is no context when no input method is attached; a context that was obtained must be
  // released.
  if (context == nullptr) return;
  ::ImmSetOpenStatus(context, TRUE);
  ::ImmReleaseContext(name, context);
}

void TFrm_SetSub::DrawButton(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  // Window-operation buttons get their picture and a pressed look when their tag is the chosen
  // operation; every other owner-drawn button is drawn plain.
  if (id >= ids::SBtn_Ws && id < ids::SBtn_Ws + kWindowOperationCount) {
    int tag = id - ids::SBtn_Ws + 1;
    return DrawFlatButton(item, art::WindowOperationArt(tag), tag == form_.operation, layout_.Scale());
  }
  DrawFlatButton(item, nullptr, false, layout_.Scale());
}

HWND TFrm_SetSub::Control(int id) const { return ControlById(Handle(), id); }

}  // namespace qpad::editor
