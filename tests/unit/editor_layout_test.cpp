// The settings window's and the item editor's layout tables against the
// places the forms were designed with. Where a table departs from the
// design, the row says so and why; an addition to the design is named too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "settings_editor/item_editor_layout.h"
#include "settings_editor/settings_layout.h"
#include "shared/item_record.h"

namespace qpad::editor {
namespace {

using platform::LayoutRect;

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
  const LayoutRect leftHalf[] = {kLabel15Rect,      kLabel2Rect,       kListBoxItemListRect,
                                 kSBtnUpRect,       kSBtnDnRect,       kLabel1Rect,       kSpeedButton2Rect,
                                 kSBtnItemEditRect, kSBtnItemDelRect,  kLabel22Rect,      kSBtnKakutyouRect,
                                 SelectorButtonRect(4)};
  // The narrow window's client area: its width less the frame, which the
  // wide window's width less the designed client width gives.
  const int narrowClient = kNarrow.windowWidth - (kWide.windowWidth - kDesignedClientWidth);
  for (const LayoutRect& r : leftHalf) EXPECT_LE(r.Right(), narrowClient) << r.x << "," << r.y;
  const LayoutRect everything[] = {kLabel8Rect,        kLabel3Rect,         kLabel6Rect,
                                   kPanelPenTouchRect, kSBtnKakutyou2Rect,  kLabel24Rect,
                                   kSBtnEndRect,       TimingPanelRect(kPanel8Top, true)};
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
      {"INetNote", kINetNoteRect, {4, 100}},
      {"SBtn_UrlGet", kSBtnUrlGetRect, {152, 96, 125, 21}},
      {"UrlLabel", kUrlLabelRect, {8, 124}, Row::Departs},  // a 14 px row ends at the URL box
      {"Edit_Url", kEditUrlRect, {4, 136, 277, 20}},
      // Panel_Ope.
      {"OpeLabel", kOpeLabelRect, {4, 60}, Row::Departs},  // clear of the name strip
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

}  // namespace
}  // namespace qpad::editor
