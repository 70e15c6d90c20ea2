// The settings window's and the item editor's layout tables against the
// places the forms were designed with. Where a table departs from the
// design, the row says so and why; an addition to the design is named too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "settings_editor/display_cases.h"
#include "settings_editor/form_scale.h"
#include "settings_editor/item_editor_layout.h"
#include "settings_editor/settings_layout.h"
#include "shared/item_record.h"

namespace qpad::editor {
namespace {

using platform::LayoutRect;
using platform::MonitorInfo;
using platform::Point;
using platform::Rect;

// A place as the design gives it: always left and top, the size where the
// design fixes one.
struct Designed {
  int x;
  int y;
  std::optional<int> width = std::nullopt;
  std::optional<int> height = std::nullopt;
};

enum class Row {
  AsDesigned,
  Departs,       // a few pixels off, so that Japanese text is whole
  BelowPenTouch  // as designed, moved down by the pen-and-touch panel
};

struct LayoutRow {
  std::string name;
  LayoutRect actual;
  Designed designed;
  Row row = Row::AsDesigned;
};

void CheckRows(const std::vector<LayoutRow>& rows, int shift) {
  for (const LayoutRow& r : rows) {
    SCOPED_TRACE(r.name);
    Designed d = r.designed;
    if (r.row == Row::BelowPenTouch) d.y += shift;
    const bool same = r.actual.x == d.x && r.actual.y == d.y && (!d.width || r.actual.width == *d.width) &&
                      (!d.height || r.actual.height == *d.height);
    if (r.row != Row::Departs) {
      EXPECT_TRUE(same) << r.actual.x << "," << r.actual.y << " " << r.actual.width << "x" << r.actual.height;
      continue;
    }
    // A departure that no longer departs is no longer one to name.
    EXPECT_FALSE(same) << "now as designed";
    EXPECT_LE(std::abs(r.actual.x - d.x), 6);
    EXPECT_LE(std::abs(r.actual.y - d.y), 6);
    if (d.width) {
      EXPECT_LE(std::abs(r.actual.width - *d.width), 45);  // a label may reach the next control
    }
    if (d.height) {
      EXPECT_LE(std::abs(r.actual.height - *d.height), 4);
    }
  }
}

TEST(SettingsWindowLayout, PlacesAreTheDesignedOnesWithThePenTouchPanelAdded) {
  using namespace settings_layout;
  std::vector<LayoutRow> rows = {
      {"Label7", kLabel7Rect, {1, 0, 340, 17}},
      {"Label15", kLabel15Rect, {4, 60, 69, 20}},
      {"Label2", kLabel2Rect, {80, 60, 253, 20}},
      {"ListBox_ItemList", kListBoxItemListRect, {44, 80, 289, 297}},
      {"SBtn_Up", kSBtnUpRect, {4, 84, 37, 24}},
      {"SBtn_Dn", kSBtnDnRect, {4, 108, 37, 24}},
      {"Label1", kLabel1Rect, {8, 136}},
      {"SpeedButton2", kSpeedButton2Rect, {44, 384, 81, 38}},
      {"SBtn_ItemEdit", kSBtnItemEditRect, {128, 384, 97, 38}},
      {"SBtn_ItemDel", kSBtnItemDelRect, {228, 384, 97, 38}},
      {"Label6", kLabel6Rect, {12, 429, 625, 4}, Row::BelowPenTouch},
      {"Label22", kLabel22Rect, {16, 436}, Row::BelowPenTouch},
      {"SBtn_Kakutyou", kSBtnKakutyouRect, {64, 436, 37, 29}, Row::BelowPenTouch},
      {"SBtn_End", kSBtnEndRect, {228, 436, 93, 29}, Row::BelowPenTouch},
      {"Label8", kLabel8Rect, {348, 0, 289, 17}},
      // Created with the height of its open list; closed it is as designed.
      {"ComboBox1", kComboBox1Rect, {348, 16, 289}},
      {"Label3", kLabel3Rect, {348, 44, 289, 150}},
      {"Image1", {kImage1Place.x, kImage1Place.y, 0, 0}, {360, 44}},
      {"Panel6", TimingPanelRect(344, false), {352, 344, 280, 45}},
      {"Panel8", TimingPanelRect(kPanel8Top, true), {352, 396, 280, 29}},
      {"SBtn_Kakutyou2", kSBtnKakutyou2Rect, {352, 436, 37, 29}, Row::BelowPenTouch},
      {"Label24", kLabel24Rect, {393, 436}, Row::BelowPenTouch},
      {"track bar", kTwoLineRows.bar, {2, 18, 180}},
      {"value label", kTwoLineRows.value, {186, 22, 37, 17}},
      {"unit label", kTwoLineRows.unit, {225, 22, 34, 17}},
      {"Panel8's track bar", kOneLineRows.bar, {156, 2, 57}},
  };
  const int selectorLefts[] = {48, 84, 120, 156, 192};
  for (int i = 0; i < 5; ++i)
    rows.push_back({"selector " + std::to_string(i), SelectorButtonRect(i), {selectorLefts[i], 24, 32, 32}});
  for (int i = 0; i < 7; ++i)
    rows.push_back({"Panel" + std::to_string(i + 1), TimingPanelRect(200, false), {352, 200, 280, 45}});
  CheckRows(rows, kPenTouchShift);

  // The addition lies between Panel8 and the rule, and moves down what lies
  // under it, the bottom of the client area included, by its height.
  EXPECT_GE(kPanelPenTouchRect.y, TimingPanelRect(kPanel8Top, true).Bottom());
  EXPECT_LT(kPanelPenTouchRect.Bottom(), kLabel6Rect.y);
  EXPECT_EQ(kClientHeight, 474 + kPenTouchShift);
  EXPECT_GE(kPenTouchShift, kPanelPenTouchRect.height);
  EXPECT_EQ(kScreenPosition.x, 180);
  EXPECT_EQ(kScreenPosition.y, 123);
}

TEST(SettingsWindowLayout, EveryControlLiesInTheClientAreaOfItsMode) {
  using namespace settings_layout;
  constexpr int kDesignedClientWidth = 643;
  // Label7, the title strip, runs on under the narrow window's frame.
  const LayoutRect leftHalf[] = {kLabel15Rect,     kLabel2Rect,  kListBoxItemListRect, kSBtnUpRect,
                                 kSBtnDnRect,      kLabel1Rect,  kSpeedButton2Rect,    kSBtnItemEditRect,
                                 kSBtnItemDelRect, kLabel22Rect, kSBtnKakutyouRect,    SelectorButtonRect(4)};
  // The narrow window's client area: its width less the frame, which the
  // wide window's width less the designed client width gives.
  const int narrowClient = kNarrow.windowWidth - (kWide.windowWidth - kDesignedClientWidth);
  for (const LayoutRect& r : leftHalf) EXPECT_LE(r.Right(), narrowClient) << r.x << "," << r.y;
  const LayoutRect everything[] = {kLabel8Rect,        kLabel3Rect,  kLabel6Rect,  kPanelPenTouchRect,
                                   kSBtnKakutyou2Rect, kLabel24Rect, kSBtnEndRect, TimingPanelRect(kPanel8Top, true)};
  for (const LayoutRect& r : everything) {
    EXPECT_LE(r.Right(), kDesignedClientWidth) << r.x << "," << r.y;
    EXPECT_LE(r.Bottom(), kClientHeight) << r.x << "," << r.y;
  }
  // "終了" stays in the visible part in both modes.
  EXPECT_LE(kNarrow.endButtonLeft + kSBtnEndRect.width, narrowClient);
  EXPECT_LE(kWide.endButtonLeft + kSBtnEndRect.width, kDesignedClientWidth);
}

TEST(ItemEditorLayout, PlacesAreTheDesignedOnesSaveTheNamedDepartures) {
  using namespace item_editor_layout;
  std::vector<LayoutRow> rows = {
      {"pages", kPageRect, {4, 4, 289, 161}},
      {"title strip", kTitleStripRect, {0, 0, 289, 16}},
      {"Panel1", kNamePanelRect, {12, 28, 273, 37}},
      {"Edit_Name", kEditNameRect, {36, 8, 229, 20}},
      {"SBtn_Cansel", kSBtnCanselRect, {88, 168, 101, 25}},
      {"SBtn_Set", kSBtnSetRect, {192, 168, 101, 25}},
      // Panel_Moji.
      {"MojiLabel", kMojiLabelRect, {8, 88}, Row::Departs},  // a 14 px row ends at the memo
      {"Memo", kMemoRect, {8, 100, 273, 53}},
      // Panel_SKey.
      {"SKeyLabel", kSKeyLabelRect, {8, 68}},
      {"CheckBox_Shift", kCheckBoxShiftRect, {8, 88}},
      {"CheckBox_Alt", kCheckBoxAltRect, {60, 88}},
      {"CheckBox_Ctrl", kCheckBoxCtrlRect, {112, 88}},
      {"Edit_keyIn", kEditKeyInRect, {8, 108, 149, 20}},
      {"＋", kPlusLabelRect, {168, 112}, Row::Departs},  // centred on the key boxes
      {"Edit_keyIn2Key", kEditKeyIn2KeyRect, {192, 108, 77, 20}},
      {"Label_Skey", kLabelSkeyRect, {8, 136, 140, 12}, Row::Departs},  // a 14 px row
      {"SBtn_SKeyClear", kSBtnSKeyClearRect, {192, 132, 81, 21}},
      // Panel_App.
      {"AppLabel", kAppLabelRect, {8, 88}},
      {"Edit_AppName", kEditAppNameRect, {8, 104, 269, 20}},
      {"SBtn_CmnDlg", kSBtnCmnDlgRect, {232, 128, 45, 21}},
      // Panel_INet.
      {"INetLabel", kINetLabelRect, {8, 60, 267, 29}, Row::Departs},  // clear of the name strip
      {"INetNote", kINetNoteRect, {4, 100}, Row::Departs},            // its text at 144 DPI needs the room
      {"SBtn_UrlGet", kSBtnUrlGetRect, {152, 96, 125, 21}},
      {"UrlLabel", kUrlLabelRect, {8, 124}, Row::Departs},  // a 14 px row ends at the URL box
      {"Edit_Url", kEditUrlRect, {4, 136, 277, 20}},
      // Panel_Ope.
      {"OpeLabel", kOpeLabelRect, {4, 60}, Row::Departs},             // clear of the name strip
      {"Label_Ope", kLabelOpeRect, {8, 132, 273, 12}, Row::Departs},  // a 14 px row
  };
  for (int tag = 1; tag <= kWindowOperationCount; ++tag)
    rows.push_back({"operation " + std::to_string(tag), OperationButtonRect(tag), {4 + 40 * (tag - 1), 76, 37, 37}});
  CheckRows(rows, 0);
  EXPECT_EQ(kWindowWidth, 303);
  EXPECT_EQ(kScreenPosition.x, 198);
  EXPECT_EQ(kScreenPosition.y, 216);
}

// What the departures are for: on every page each control lies inside the
// page, under the name strip, and apart from the others.
TEST(ItemEditorLayout, PageControlsLieUnderTheNameStripApartFromEachOther) {
  using namespace item_editor_layout;
  const std::vector<std::vector<LayoutRect>> pages = {
      {kMojiLabelRect, kMemoRect},
      {kSKeyLabelRect, kCheckBoxShiftRect, kCheckBoxAltRect, kCheckBoxCtrlRect, kEditKeyInRect, kPlusLabelRect,
       kEditKeyIn2KeyRect, kLabelSkeyRect, kSBtnSKeyClearRect},
      {kAppLabelRect, kEditAppNameRect, kSBtnCmnDlgRect},
      {kOpeLabelRect, OperationButtonRect(1), OperationButtonRect(kWindowOperationCount), kLabelOpeRect},
      {kINetLabelRect, kINetNoteRect, kSBtnUrlGetRect, kUrlLabelRect, kEditUrlRect},
  };
  ASSERT_EQ(static_cast<int>(pages.size()), kItemKindCount);
  for (size_t page = 0; page < pages.size(); ++page) {
    const std::vector<LayoutRect>& controls = pages[page];
    for (size_t i = 0; i < controls.size(); ++i) {
      const LayoutRect& a = controls[i];
      SCOPED_TRACE("page " + std::to_string(page) + " control at " + std::to_string(a.x) + "," + std::to_string(a.y));
      EXPECT_GE(a.y, kNameStripBottomInPage);
      EXPECT_LE(a.Right(), kPageRect.width);
      EXPECT_LE(a.Bottom(), kPageRect.height);
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const LayoutRect& b = controls[j];
        EXPECT_FALSE(a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom())
            << "overlaps the control at " << b.x << "," << b.y;
      }
    }
  }
}

// The tables scaled for a monitor of 144 or 192 DPI: one group of rows per
// area (a half of the settings window, a timing panel, a page of the item
// editor), each with the area that holds it. What holds at 96 DPI must hold
// at the scale: rows that touch still touch, rows apart stay apart and in
// the same order, and every row stays inside its area.
struct RowGroup {
  std::string name;
  LayoutRect area;  // in the coordinates the rows are given in
  std::vector<LayoutRect> rows;
};

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(const LayoutRect& r, const LayoutRect& area) {
  return r.x >= area.x && r.y >= area.y && r.Right() <= area.Right() && r.Bottom() <= area.Bottom();
}

void CheckScaledGroup(const RowGroup& group, const FormScale& scale) {
  const LayoutRect area = scale(group.area);
  for (size_t i = 0; i < group.rows.size(); ++i) {
    const LayoutRect& a = group.rows[i];
    const LayoutRect sa = scale(a);
    SCOPED_TRACE(group.name + " row at " + std::to_string(a.x) + "," + std::to_string(a.y) + " at " +
                 std::to_string(scale.Dpi()) + " DPI");
    EXPECT_TRUE(Inside(a, group.area)) << "outside its area at 96 DPI";
    EXPECT_TRUE(Inside(sa, area)) << sa.x << "," << sa.y << " " << sa.width << "x" << sa.height;
    for (size_t j = 0; j < group.rows.size(); ++j) {
      if (i == j) continue;
      const LayoutRect& b = group.rows[j];
      const LayoutRect sb = scale(b);
      EXPECT_EQ(Overlap(a, b), Overlap(sa, sb)) << "with the row at " << b.x << "," << b.y;
      if (a.Right() == b.x) EXPECT_EQ(sa.Right(), sb.x) << "no longer touches " << b.x << "," << b.y;
      if (a.Bottom() == b.y) EXPECT_EQ(sa.Bottom(), sb.y) << "no longer touches " << b.x << "," << b.y;
      if (a.Right() <= b.x) EXPECT_LE(sa.Right(), sb.x) << "runs into " << b.x << "," << b.y;
      if (a.Bottom() <= b.y) EXPECT_LE(sa.Bottom(), sb.y) << "runs into " << b.x << "," << b.y;
      if (a.x < b.x) EXPECT_LT(sa.x, sb.x);
      if (a.y < b.y) EXPECT_LT(sa.y, sb.y);
    }
  }
}

std::vector<RowGroup> SettingsWindowGroups() {
  using namespace settings_layout;
  constexpr int kDesignedClientWidth = 643;
  // The narrow client area: the narrow window less the frame of 10 that the
  // wide window's width has around the designed client width.
  const int narrowClient = kNarrow.windowWidth - (kWide.windowWidth - kDesignedClientWidth);
  std::vector<RowGroup> groups;
  RowGroup left{"left half", {0, 0, narrowClient, kBottomRowTop}, {}};
  left.rows = {kLabel15Rect, kLabel2Rect,       kListBoxItemListRect, kSBtnUpRect,     kSBtnDnRect,
               kLabel1Rect,  kSpeedButton2Rect, kSBtnItemEditRect,    kSBtnItemDelRect};
  for (int i = 0; i < 5; ++i) left.rows.push_back(SelectorButtonRect(i));
  groups.push_back(left);
  groups.push_back({"narrow bottom row",
                    {0, 0, narrowClient, kClientHeight},
                    {kLabel22Rect,
                     kSBtnKakutyouRect,
                     {kNarrow.endButtonLeft, kBottomRowTop, kSBtnEndRect.width, kSBtnEndRect.height}}});
  groups.push_back({"wide bottom row",
                    {0, 0, kDesignedClientWidth, kClientHeight},
                    {kLabel6Rect,
                     kSBtnKakutyou2Rect,
                     kLabel24Rect,
                     {kWide.endButtonLeft, kBottomRowTop, kSBtnEndRect.width, kSBtnEndRect.height}}});
  // The timing page with the panels of every display case.
  for (int displayCase = 0; displayCase < kDisplayCaseCount; ++displayCase) {
    RowGroup right{
        "timing page, case " + std::to_string(displayCase),
        {kLabel8Rect.x, 0, kDesignedClientWidth - kLabel8Rect.x, kLabel6Rect.y},
        {kLabel8Rect, {kComboBox1Rect.x, kComboBox1Rect.y, kComboBox1Rect.width, 23}, kLabel3Rect, kPanelPenTouchRect}};
    const PanelTops tops = PanelTopsFor(displayCase);
    for (int i = 0; i < kTimingBarCount; ++i)
      if (tops[i]) right.rows.push_back(TimingPanelRect(*tops[i], i == kTimingBarCount - 1));
    groups.push_back(right);
  }
  const auto rowsOf = [](const TimingPanelRows& r) {
    return std::vector<LayoutRect>{r.caption, r.bar, r.value, r.unit};
  };
  groups.push_back({"two-line timing panel", {0, 0, kTimingPanelWidth, kTwoLinePanelHeight}, rowsOf(kTwoLineRows)});
  groups.push_back({"Panel8", {0, 0, kTimingPanelWidth, kOneLinePanelHeight}, rowsOf(kOneLineRows)});
  groups.push_back({"pen-and-touch panel",
                    {0, 0, kPanelPenTouchRect.width, kPanelPenTouchRect.height},
                    {kCheckBoxPenTouchOnlyRect, kLabelPenTouchHintRect}});
  return groups;
}

std::vector<RowGroup> ItemEditorGroups() {
  using namespace item_editor_layout;
  // The client area: the window's width less its frame of 10, and the
  // height below the caption less the frame's top and bottom of 5 each.
  const LayoutRect client{0, 0, kWindowWidth - 10, kHeightBelowCaption - 10};
  const LayoutRect page{0, 0, kPageRect.width, kPageRect.height};
  const LayoutRect underStrip{0, kNameStripBottomInPage, kPageRect.width, kPageRect.height - kNameStripBottomInPage};
  return {
      {"dialog", client, {kPageRect, kSBtnCanselRect, kSBtnSetRect}},
      {"name strip", {0, 0, kNamePanelRect.width, kNamePanelRect.height}, {kNameLabelRect, kEditNameRect}},
      {"page",
       page,
       {kTitleStripRect,
        {kNamePanelRect.x - kPageRect.x, kNamePanelRect.y - kPageRect.y, kNamePanelRect.width, kNamePanelRect.height}}},
      {"Panel_Moji", underStrip, {kMojiLabelRect, kMemoRect}},
      {"Panel_SKey",
       underStrip,
       {kSKeyLabelRect, kCheckBoxShiftRect, kCheckBoxAltRect, kCheckBoxCtrlRect, kEditKeyInRect, kPlusLabelRect,
        kEditKeyIn2KeyRect, kLabelSkeyRect, kSBtnSKeyClearRect}},
      {"Panel_App", underStrip, {kAppLabelRect, kEditAppNameRect, kSBtnCmnDlgRect}},
      {"Panel_Ope",
       underStrip,
       {kOpeLabelRect, OperationButtonRect(1), OperationButtonRect(2), OperationButtonRect(3), OperationButtonRect(4),
        OperationButtonRect(5), OperationButtonRect(6), OperationButtonRect(7), kLabelOpeRect}},
      {"Panel_INet", underStrip, {kINetLabelRect, kINetNoteRect, kSBtnUrlGetRect, kUrlLabelRect, kEditUrlRect}},
  };
}

TEST(ScaledFormLayout, RowsKeepTheirOrderTouchingEdgesAndAreasAt144And192Dpi) {
  for (int dpi : {120, 144, 192}) {
    for (const RowGroup& group : SettingsWindowGroups()) CheckScaledGroup(group, FormScale(dpi));
    for (const RowGroup& group : ItemEditorGroups()) CheckScaledGroup(group, FormScale(dpi));
  }
}

TEST(ScaledFormLayout, TheWindowsClientAreaScalesAndTheFrameIsTheSystemsAtThatDpi) {
  using namespace settings_layout;
  struct Case {
    int dpi;
    int frameAt96;
    int frameAtDpi;
    int narrow;  // window widths
    int wide;
  };
  const Case cases[] = {
      {96, 10, 10, 345, 653},   // as designed
      {96, 16, 16, 345, 653},   // a system with a wider frame keeps the designed window at 96 DPI
      {144, 10, 15, 518, 980},  // client 335 -> 503, 643 -> 965
      {192, 10, 20, 690, 1306}, {192, 10, 12, 682, 1298},  // the frame as the system draws it, not scaled by the editor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " DPI, frame " + std::to_string(c.frameAtDpi));
    const FormScale scale(c.dpi);
    EXPECT_EQ(WindowExtent(kNarrow.windowWidth, c.frameAt96, c.frameAtDpi, scale), c.narrow);
    EXPECT_EQ(WindowExtent(kWide.windowWidth, c.frameAt96, c.frameAtDpi, scale), c.wide);
  }
  // The fonts' cell heights: 15 px becomes 23 and 30; bold and underline stay.
  const FontSpec list{kFormFontPx, true, true};
  EXPECT_EQ(FormScale(144)(list).pixels, 23);
  EXPECT_EQ(FormScale(192)(list).pixels, 30);
  EXPECT_TRUE(FormScale(192)(list).bold && FormScale(192)(list).underline);
  EXPECT_EQ(FormScale(96)(list).pixels, kFormFontPx);
}

// Where the forms open, on made-up monitors: as far from the corner of the
// monitor as designed, scaled, and kept in its work area.
TEST(ScaledFormLayout, FormsOpenAtTheScaledDesignedPlaceInsideTheWorkArea) {
  const Point designed = settings_layout::kScreenPosition;  // 180,123
  struct Case {
    std::string name;
    MonitorInfo monitor;
    Point size;  // of the window at the monitor's scale
    Point expected;
  };
  const Case cases[] = {
      {"96 DPI at 0,0", {{0, 0, 1024, 768}, {0, 0, 1024, 748}, 96}, {345, 512}, {180, 123}},
      {"144 DPI at 0,0", {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 144}, {518, 760}, {270, 185}},
      {"192 DPI at 0,0", {{0, 0, 3840, 2160}, {0, 0, 3840, 2100}, 192}, {690, 1000}, {360, 246}},
      // The window would reach under the task bar: moved up to end above it.
      {"144 DPI, 1600x900", {{0, 0, 1600, 900}, {0, 0, 1600, 860}, 144}, {518, 760}, {270, 100}},
      // Larger than the work area: onto its top edge, moved left to fit.
      {"192 DPI, 800x480", {{0, 0, 800, 480}, {0, 0, 800, 440}, 192}, {690, 1000}, {110, 0}},
      // A monitor whose corner is not at 0,0 (the designed place lies on it).
      {"144 DPI with its corner at 100,50",
       {{100, 50, 2020, 1130}, {100, 50, 2020, 1090}, 144},
       {518, 760},
       {220, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Point at = ScreenPositionOn(designed, c.size, c.monitor);
    EXPECT_EQ(at, c.expected) << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace qpad::editor
