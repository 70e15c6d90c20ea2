#pragma once
// Where everything sits in the settings window (TFrm_Set), in client pixels:
// the item lists on the left, the timing page on the right, the rule and the
// bottom row under both. Each control of the window takes its place from
// here; the widths of the two modes are in window_width.h, the tops of the
// timing panels per display case in display_cases.h.

#include "platform/types.h"
#include "settings_editor/window_width.h"

namespace qpad::editor::settings_layout {

using platform::LayoutRect;
using platform::Point;

constexpr Point kScreenPosition{180, 123};

// Pixel heights of the window's fonts.
constexpr int kFormFontPx = 15;     // buttons and the item list
constexpr int kCaptionFontPx = 13;  // title strips, captions, the display cases
constexpr int kHintFontPx = 12;     // the pen-and-touch hint
constexpr int kListRowHeight = 15;

// Left half: menu item editing.
constexpr LayoutRect kLabel7Rect{1, 0, 340, 17};  // title strip
// SpeedButton1, SpeedButton3 .. SpeedButton6, in the order of the category table.
constexpr LayoutRect SelectorButtonRect(int index) { return {48 + 36 * index, 24, 32, 32}; }
constexpr LayoutRect kLabel15Rect{4, 60, 69, 20};   // "項目リスト"
constexpr LayoutRect kLabel2Rect{80, 60, 253, 20};  // the category's caption
constexpr LayoutRect kListBoxItemListRect{44, 80, 289, 297};
constexpr LayoutRect kSBtnUpRect{4, 84, 37, 24};
constexpr LayoutRect kSBtnDnRect{4, 108, 37, 24};
constexpr LayoutRect kLabel1Rect{8, 136, 33, 17};  // "入替"
constexpr LayoutRect kSpeedButton2Rect{44, 384, 81, 38};
constexpr LayoutRect kSBtnItemEditRect{128, 384, 97, 38};
constexpr LayoutRect kSBtnItemDelRect{228, 384, 97, 38};

// Right half: the timing page.
constexpr LayoutRect kLabel8Rect{348, 0, 289, 17};  // title strip
// The height of a drop-down list box is that of the box with its list open;
// closed, the box takes the height its font needs.
constexpr LayoutRect kComboBox1Rect{348, 16, 289, 200};
constexpr LayoutRect kLabel3Rect{348, 44, 289, 150};  // the white box behind the picture
constexpr Point kImage1Place{360, 44};                // sized to the picture

// The timing panels: Panel1 .. Panel7 hold two lines, Panel8 one.
constexpr int kTimingPanelLeft = 352;
constexpr int kTimingPanelWidth = 280;
constexpr int kTwoLinePanelHeight = 45;
constexpr int kOneLinePanelHeight = 29;
constexpr LayoutRect TimingPanelRect(int top, bool oneLine) {
  return {kTimingPanelLeft, top, kTimingPanelWidth, oneLine ? kOneLinePanelHeight : kTwoLinePanelHeight};
}
// Where a two-line panel lies before the first display case places it.
constexpr int TimingPanelFirstTop(int index) { return 200 + 48 * (index % 3); }
constexpr int kPanel8Top = 396;

// Inside a timing panel: caption, track bar, value label and unit label.
struct TimingPanelRows {
  LayoutRect caption;
  LayoutRect bar;
  LayoutRect value;
  LayoutRect unit;
};
constexpr TimingPanelRows kTwoLineRows{{4, 2, 272, 16}, {2, 18, 180, 25}, {186, 22, 37, 17}, {225, 22, 34, 17}};
constexpr TimingPanelRows kOneLineRows{{4, 2, 152, 25}, {156, 2, 57, 25}, {215, 6, 30, 17}, {247, 6, 28, 17}};

// An addition to the window's design: the pen-and-touch panel with the
// PenTouchOnly check box and its hint, between Panel8 and the rule. The
// rule, the bottom row and the client area's bottom move down by its height
// and the gap above the rule.
constexpr LayoutRect kPanelPenTouchRect{kTimingPanelLeft, 428, kTimingPanelWidth, 38};
constexpr LayoutRect kCheckBoxPenTouchOnlyRect{4, 2, 272, 17};  // in the panel
constexpr LayoutRect kLabelPenTouchHintRect{4, 20, 272, 15};    // in the panel
constexpr int kRuleTop = kPanelPenTouchRect.Bottom() + 3;
constexpr int kPenTouchShift = kRuleTop - 429;  // how far the addition moves what lies below it

// Under both halves.
constexpr LayoutRect kLabel6Rect{12, kRuleTop, 625, 4};  // the grey rule
constexpr int kBottomRowTop = kRuleTop + 7;
constexpr LayoutRect kLabel22Rect{16, kBottomRowTop, 46, 29};  // "拡張→"
constexpr LayoutRect kSBtnKakutyouRect{64, kBottomRowTop, 37, 29};
constexpr LayoutRect kSBtnEndRect{kEndButtonDesignLeft, kBottomRowTop, 93, 29};
constexpr LayoutRect kSBtnKakutyou2Rect{352, kBottomRowTop, 37, 29};
constexpr LayoutRect kLabel24Rect{393, kBottomRowTop, 90, 29};  // "←拡張閉じる"
constexpr int kClientHeight = kBottomRowTop + 38;

}  // namespace qpad::editor::settings_layout
