// The settings editor on a screen of the bench's DPI (96, 144 or 192): both
// windows come at the scaled size with their controls where the scaled
// tables put them, and the settings window follows a move to a monitor of
// another DPI. The bench has one monitor, so the move is the message that
// Windows sends for it.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "platform/win32/monitors.h"
#include "platform/win32/ui_font.h"
#include "platform/win32/unique_handle.h"
#include "settings_editor/display_cases.h"
#include "settings_editor/form_scale.h"
#include "settings_editor/item_editor_layout.h"
#include "settings_editor/settings_layout.h"
#include "settings_editor/timing_bars.h"
#include "tests/e2e/editor_e2e_test.h"

namespace qpad::e2e {
namespace {

using editor::FormScale;
namespace item_editor_layout = editor::item_editor_layout;
using platform::LayoutRect;

using ScaledEditor = EditorE2eTest;

// The screen's DPI as the system reports it, checked against the bench's.
int SystemDpi() {
  const int dpi = ScreenDpi();
  const char* bench = std::getenv("QPAD_BENCH_DPI");
  EXPECT_EQ(dpi, bench ? std::atoi(bench) : platform::kBaseDpi) << "the bench's screen is not at its DPI";
  return dpi;
}

// Where a control lies in the client area of the window that holds it.
LayoutRect PlaceInParent(HWND control) {
  RECT r = WindowRect(control);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::string Text(const LayoutRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

struct Row {
  const char* name;
  HWND control;
  LayoutRect designed;
};

void ExpectRows(const std::vector<Row>& rows, const FormScale& scale) {
  for (const Row& row : rows) {
    ASSERT_NE(row.control, nullptr) << row.name;
    const LayoutRect actual = PlaceInParent(row.control);
    EXPECT_EQ(actual, scale(row.designed))
        << row.name << " is at " << Text(actual) << ", its row scaled is " << Text(scale(row.designed));
  }
}

// Every visible child of `window` lies inside its client area.
void ExpectChildrenInside(HWND window, const std::string& what) {
  RECT client;
  ::GetClientRect(window, &client);
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!IsVisible(child)) continue;
    const LayoutRect r = PlaceInParent(child);
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.Right() <= client.right && r.Bottom() <= client.bottom)
        << what << ": control " << ::GetDlgCtrlID(child) << " at " << Text(r) << " outside " << client.right << "x"
        << client.bottom;
  }
}

// The text of a label or a button of one line fits its control at the
// scale: measured in the forms' font (the Japanese face at the scaled cell
// height), it is no wider than the control less `margin` on each side.
struct TextRow {
  int id;
  editor::FontSpec font;  // at 96 DPI
  int margin = 0;         // a button's edge and pressed offset
};

template <typename Find>
void ExpectTextsFit(Find controlOf, const std::vector<TextRow>& rows, const FormScale& scale) {
  platform::win32::WindowDc screen(nullptr);
  for (const TextRow& row : rows) {
    HWND control = controlOf(row.id);
    ASSERT_NE(control, nullptr) << row.id;
    const editor::FontSpec font = scale(row.font);
    LOGFONTW look{};
    look.lfHeight = font.pixels;  // the cell height, as the forms ask for it
    look.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    look.lfUnderline = font.underline;
    look.lfCharSet = SHIFTJIS_CHARSET;
    look.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(look.lfFaceName, platform::win32::JapaneseFaceName(), LF_FACESIZE);
    platform::win32::UniqueGdiObject<HFONT> handle(::CreateFontIndirectW(&look));
    platform::win32::SelectedObject chosen(screen.Get(), handle.Get());
    const std::wstring text = platform::Utf8ToWide(WindowText(control));
    SIZE extent{};
    ::GetTextExtentPoint32W(screen.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    const LayoutRect place = PlaceInParent(control);
    EXPECT_LE(extent.cx, place.width - 2 * scale(row.margin))
        << "\"" << WindowText(control) << "\" (" << row.id << ") is clipped at " << scale.Dpi() << " DPI";
    EXPECT_LE(extent.cy, place.height) << "\"" << WindowText(control) << "\" is cut at the bottom";
  }
}

// The frame that the system draws around a window of `window`'s styles at
// a DPI: its width and its height.
SIZE FrameAt(HWND window, int dpi) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
  const RECT r = platform::win32::WindowRectForClient({0, 0, 100, 100}, style, exStyle, dpi);
  return {r.right - r.left - 100, r.bottom - r.top - 100};
}

SIZE ClientSize(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// Sends WM_DPICHANGED as Windows does when `window` of `editor` moves to a
// monitor of `dpi`: the rectangle it suggests lies in the receiver's memory,
// as a message of the system carries it.
void SendDpiChanged(const ChildProcess& editor, HWND window, const FormScale& dpi, const RECT& suggested) {
  HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, editor.Id());
  ASSERT_NE(process, nullptr);
  void* remote = ::VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(remote, nullptr);
  EXPECT_TRUE(::WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr));
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi.Dpi(), dpi.Dpi()), reinterpret_cast<LPARAM>(remote));
  ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  ::CloseHandle(process);
}

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void ChooseDisplayCase(HWND form, HWND combo, int displayCase) {
  ::SendMessageW(combo, CB_SETCURSEL, displayCase, 0);
  ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(editor::ids::ComboBox1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

TEST_F(ScaledEditor, SettingsWindowComesAtTheScaledSizeWithItsControlsOnTheirScaledRows) {
  using namespace editor::settings_layout;
  const FormScale scale(SystemDpi());
  ChildProcess& editor = StartEditor();
  HWND form = MainForm();
  const int frameWidthAt96 = FrameAt(form, platform::kBaseDpi).cx;

  // Narrow, as opened.
  ASSERT_TRUE(WaitUntil([&] { return ClientSize(form).cx == scale(editor::kNarrow.windowWidth - frameWidthAt96); }))
      << ClientSize(form).cx;
  EXPECT_EQ(ClientSize(form).cy, scale(kClientHeight));
  std::vector<Row> rows = {
      {"ListBox_ItemList", Main(ids::ListBox_ItemList), kListBoxItemListRect},
      {"Label2", Main(ids::Label2), kLabel2Rect},
      {"SBtn_Up", Main(ids::SBtn_Up), editor::settings_layout::kSBtnUpRect},
      {"SBtn_Dn", Main(ids::SBtn_Dn), editor::settings_layout::kSBtnDnRect},
      {"SpeedButton2", Main(ids::SpeedButton2), kSpeedButton2Rect},
      {"SBtn_ItemEdit", Main(ids::SBtn_ItemEdit), kSBtnItemEditRect},
      {"SBtn_ItemDel", Main(ids::SBtn_ItemDel), kSBtnItemDelRect},
      {"SBtn_Kakutyou", Main(ids::SBtn_Kakutyou), kSBtnKakutyouRect},
      {"SBtn_End", Main(ids::SBtn_End), {editor::kEndButtonDesignLeft, kBottomRowTop, 93, 29}},
      {"SpeedButton1", Main(ids::SpeedButton1), SelectorButtonRect(0)},
      {"SpeedButton6", Main(ids::SpeedButton6), SelectorButtonRect(4)},
  };
  ExpectRows(rows, scale);
  // The list's rows are as high as its font.
  EXPECT_EQ(::SendMessageW(Main(ids::ListBox_ItemList), LB_GETITEMHEIGHT, 0, 0), scale(kListRowHeight));
  ExpectTextsFit([&](int id) { return Main(id); }, {{ids::Label22, {kCaptionFontPx}}}, scale);
  PaintedScreenshot("narrow-" + std::to_string(scale.Dpi()));

  // Wide: the timing page.
  // Widening ends with the widen button hidden, after "終了" has moved.
  TapMain(ids::SBtn_Kakutyou);
  ASSERT_TRUE(WaitUntil([&] {
    return ClientSize(form).cx == scale(editor::kWide.windowWidth - frameWidthAt96) &&
           !IsVisible(Main(ids::SBtn_Kakutyou));
  })) << ClientSize(form).cx;
  const TimingPanelRows& two = kTwoLineRows;
  HWND panel1 = Main(ids::TimingPanel);
  rows = {
      {"SBtn_End", Main(ids::SBtn_End), {editor::kWide.endButtonLeft, kBottomRowTop, 93, 29}},
      {"SBtn_Kakutyou2", Main(ids::SBtn_Kakutyou2), kSBtnKakutyou2Rect},
      {"Label8", Main(ids::Label8), kLabel8Rect},
      {"Label3", Main(ids::Label3), kLabel3Rect},
      {"Panel6", Main(ids::TimingPanel + 5), TimingPanelRect(344, false)},
      {"Panel8", Main(ids::TimingPanel + 7), TimingPanelRect(kPanel8Top, true)},
      {"Panel_PenTouch", Main(ids::Panel_PenTouch), kPanelPenTouchRect},
      {"Panel1's track bar", Control(panel1, ids::TimingBar), two.bar},
      {"Panel1's value", Control(panel1, ids::TimingValue), two.value},
      {"Panel1's unit", Control(panel1, ids::TimingUnit), two.unit},
  };
  ExpectRows(rows, scale);
  const editor::FontSpec body{kFormFontPx};
  const editor::FontSpec caption{kCaptionFontPx};
  std::vector<TextRow> texts = {
      {ids::Label15, {kFormFontPx, true, true}},
      {ids::Label2, {kFormFontPx, true, true}},
      {ids::Label1, caption},
      {ids::Label24, caption},
      {ids::Label8, caption},
      {ids::Label7, caption},
      {ids::SpeedButton2, body, 2},
      {ids::SBtn_ItemEdit, body, 2},
      {ids::SBtn_ItemDel, body, 2},
      {ids::SBtn_End, body, 2},
      {ids::Label_PenTouchHint, {kHintFontPx}},
  };
  for (int i = 0; i < editor::kTimingBarCount; ++i) {
    texts.push_back({ids::TimingCaption + i, caption});
    texts.push_back({ids::TimingUnit + i, caption});
  }
  ExpectTextsFit([&](int id) { return Main(id); }, texts, scale);
  // The closed drop-down list takes the height of its font.
  const LayoutRect combo = PlaceInParent(Main(ids::ComboBox1));
  EXPECT_EQ(combo.x, scale(kComboBox1Rect.x));
  EXPECT_EQ(combo.width, scale(kComboBox1Rect.width));
  EXPECT_LE(combo.Bottom(), scale(kLabel3Rect.y)) << "the drop-down list runs into the picture's box";

  // Every display case: its panels at their scaled tops, the picture within
  // its white box, everything inside the client area.
  for (int displayCase = 0; displayCase < editor::kDisplayCaseCount; ++displayCase) {
    SCOPED_TRACE("display case " + std::to_string(displayCase));
    ChooseDisplayCase(form, Main(ids::ComboBox1), displayCase);
    const editor::PanelTops tops = editor::PanelTopsFor(displayCase);
    for (int i = 0; i < editor::kTimingBarCount; ++i) {
      HWND panel = Main(ids::TimingPanel + i);
      EXPECT_EQ(IsVisible(panel), tops[i].has_value()) << "Panel" << i + 1;
      if (tops[i]) EXPECT_EQ(PlaceInParent(panel).y, scale(*tops[i])) << "Panel" << i + 1;
    }
    const LayoutRect picture = PlaceInParent(Main(ids::Image1));
    const LayoutRect box = scale(kLabel3Rect);
    EXPECT_GT(picture.width, 0);
    EXPECT_TRUE(picture.x >= box.x && picture.y >= box.y && picture.Right() <= box.Right() &&
                picture.Bottom() <= box.Bottom())
        << "the picture at " << Text(picture) << " leaves its box " << Text(box);
    ExpectChildrenInside(form, "wide");
    PaintedScreenshot("wide-case-" + std::to_string(displayCase + 1) + "-" + std::to_string(scale.Dpi()));
  }
  EndEditor(editor);
}

TEST_F(ScaledEditor, ItemEditorComesAtTheScaledSizeWithEveryPageOnItsScaledRows) {
  using namespace editor::item_editor_layout;
  const FormScale scale(SystemDpi());
  StartEditor();
  struct Page {
    int category;
    int page;
    const char* name;
    std::vector<std::pair<int, LayoutRect>> rows;  // the page's own controls
    std::vector<int> texts;                        // its labels and buttons of one line
  };
  const Page pages[] = {
      {ids::SpeedButton1,
       ids::Panel_Moji,
       "moji",
       {{ids::MojiLabel, kMojiLabelRect}, {ids::Memo, kMemoRect}},
       {ids::MojiLabel}},
      {ids::SpeedButton3,
       ids::Panel_SKey,
       "skey",
       {{ids::CheckBox_Ctrl, kCheckBoxCtrlRect},
        {ids::Edit_keyIn, kEditKeyInRect},
        {ids::Edit_keyIn2Key, kEditKeyIn2KeyRect},
        {ids::SBtn_SKeyClear, kSBtnSKeyClearRect}},
       {ids::SKeyLabel, ids::PlusLabel, ids::SBtn_SKeyClear}},
      {ids::SpeedButton4,
       ids::Panel_App,
       "app",
       {{ids::Edit_AppName, kEditAppNameRect}, {ids::SBtn_CmnDlg, kSBtnCmnDlgRect}},
       {ids::AppLabel, ids::SBtn_CmnDlg}},
      {ids::SpeedButton5,
       ids::Panel_Ope,
       "ope",
       {{ids::SBtn_Ws, OperationButtonRect(1)},
        {ids::SBtn_Ws + 6, OperationButtonRect(7)},
        {ids::Label_Ope, kLabelOpeRect}}},
      {ids::SpeedButton6,
       ids::Panel_INet,
       "inet",
       {{ids::INetLabel, kINetLabelRect}, {ids::SBtn_UrlGet, kSBtnUrlGetRect}, {ids::Edit_Url, kEditUrlRect}},
       {ids::INetNote, ids::UrlLabel, ids::SBtn_UrlGet}},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    SelectCategory(page.category);
    OpenItemEditor(ids::SpeedButton2);
    HWND dialog = SubForm();
    // The design's window less the frame at 96 DPI, scaled.
    const SIZE frameAt96 = FrameAt(dialog, platform::kBaseDpi);
    const int designedHeight =
        platform::win32::SystemMetricForDpi(SM_CYCAPTION, platform::kBaseDpi) + kHeightBelowCaption;
    EXPECT_EQ(ClientSize(dialog).cx, scale(kWindowWidth - frameAt96.cx));
    EXPECT_EQ(ClientSize(dialog).cy, scale(designedHeight - frameAt96.cy));
    std::vector<Row> rows;
    for (const auto& [id, designed] : page.rows) rows.push_back({"page control", Sub(id), designed});
    rows.push_back({"page", Sub(page.page), kPageRect});
    rows.push_back({"title strip", Sub(ids::PageTitle + (page.page - ids::Panel_Moji)), kTitleStripRect});
    rows.push_back({"Panel1", Sub(ids::NamePanel), kNamePanelRect});
    rows.push_back({"Edit_Name", Sub(ids::Edit_Name), kEditNameRect});
    rows.push_back({"SBtn_Cansel", Sub(ids::SBtn_Cansel), kSBtnCanselRect});
    rows.push_back({"SBtn_Set", Sub(ids::SBtn_Set), kSBtnSetRect});
    ExpectRows(rows, scale);
    const editor::FontSpec font{kFontPx};
    std::vector<TextRow> texts = {{ids::NameLabel, font},
                                  {ids::PageTitle + (page.page - ids::Panel_Moji), font},
                                  {ids::SBtn_Cansel, font, 2},
                                  {ids::SBtn_Set, font, 2}};
    for (int id : page.texts) texts.push_back({id, font, 0});
    ExpectTextsFit([&](int id) { return Sub(id); }, texts, scale);
    ExpectChildrenInside(dialog, "the dialog");
    ExpectChildrenInside(Sub(page.page), "the page");
    PaintedScreenshot("page-" + std::string(page.name) + "-" + std::to_string(scale.Dpi()));
    TapSub(ids::SBtn_Cansel);
    ASSERT_TRUE(WaitUntil([&] { return !ItemEditorOpen(); }));
  }
}

// Windows sends WM_DPICHANGED when the window moves to a monitor of another
// DPI, with the rectangle it suggests in the long parameter; the bench has
// one monitor, so the test sends it, with the rectangle in the editor's
// memory.
TEST_F(ScaledEditor, SettingsWindowMovedToAMonitorOfAnotherDpiTakesTheSuggestedRectangleAndRelaysItsControls) {
  using namespace editor::settings_layout;
  const int dpi = SystemDpi();
  const FormScale other(dpi == 144 ? 192 : 144);
  ChildProcess& editor = StartEditor();
  HWND form = MainForm();
  const int wideClientAt96 = editor::kWide.windowWidth - FrameAt(form, platform::kBaseDpi).cx;
  TapMain(ids::SBtn_Kakutyou);
  ASSERT_TRUE(WaitUntil(
      [&] { return ClientSize(form).cx == FormScale(dpi)(wideClientAt96) && !IsVisible(Main(ids::SBtn_Kakutyou)); }));

  const RECT before = WindowRect(form);
  const SIZE frame = FrameAt(form, other.Dpi());
  // Somewhere else, so that the move shows; the whole window on the screen.
  const RECT suggested{0, 0, other(wideClientAt96) + frame.cx, other(kClientHeight) + frame.cy};
  ASSERT_NE(before.left, suggested.left);
  SendDpiChanged(editor, form, other, suggested);

  const RECT after = WindowRect(form);
  EXPECT_TRUE(Same(after, suggested)) << after.left << "," << after.top << " " << after.right << "," << after.bottom;
  const std::vector<Row> rows = {
      {"ListBox_ItemList", Main(ids::ListBox_ItemList), kListBoxItemListRect},
      {"SpeedButton2", Main(ids::SpeedButton2), kSpeedButton2Rect},
      {"SBtn_End", Main(ids::SBtn_End), {editor::kWide.endButtonLeft, kBottomRowTop, 93, 29}},
      {"Panel1", Main(ids::TimingPanel), TimingPanelRect(200, false)},
      {"Panel8", Main(ids::TimingPanel + 7), TimingPanelRect(kPanel8Top, true)},
      {"Panel1's track bar", Control(Main(ids::TimingPanel), ids::TimingBar), kTwoLineRows.bar},
  };
  ExpectRows(rows, other);
  EXPECT_EQ(::SendMessageW(Main(ids::ListBox_ItemList), LB_GETITEMHEIGHT, 0, 0), other(kListRowHeight));
  ExpectChildrenInside(form, "after the move");
  // The system answers a window's DPI from its monitor, which has not
  // changed here; only the message moved the window.
  PaintedScreenshot("moved-to-" + std::to_string(other.Dpi()));

  // The item editor, open, moved the same way.
  OpenItemEditor(ids::SpeedButton2);
  HWND dialog = SubForm();
  // The size it answers to WM_GETDPISCALEDSIZE: the design less its frame
  // at 96 DPI, scaled, in the frame at the new DPI.
  const SIZE dialogFrameAt96 = FrameAt(dialog, platform::kBaseDpi);
  const SIZE dialogFrame = FrameAt(dialog, other.Dpi());
  const int designedHeight =
      platform::win32::SystemMetricForDpi(SM_CYCAPTION, platform::kBaseDpi) + item_editor_layout::kHeightBelowCaption;
  const RECT dialogSuggested{20, 20, 20 + other(item_editor_layout::kWindowWidth - dialogFrameAt96.cx) + dialogFrame.cx,
                             20 + other(designedHeight - dialogFrameAt96.cy) + dialogFrame.cy};
  SendDpiChanged(editor, dialog, other, dialogSuggested);
  EXPECT_TRUE(Same(WindowRect(dialog), dialogSuggested));
  ExpectRows({{"page", Sub(ids::Panel_Moji), item_editor_layout::kPageRect},
              {"Memo", Sub(ids::Memo), item_editor_layout::kMemoRect},
              {"Edit_Name", Sub(ids::Edit_Name), item_editor_layout::kEditNameRect},
              {"SBtn_Set", Sub(ids::SBtn_Set), item_editor_layout::kSBtnSetRect}},
             other);
  PaintedScreenshot("item-editor-moved-to-" + std::to_string(other.Dpi()));
  TapSub(ids::SBtn_Cansel);
  ASSERT_TRUE(WaitUntil([&] { return !ItemEditorOpen(); }));
  EndEditor(editor);
}

}  // namespace
}  // namespace qpad::e2e
