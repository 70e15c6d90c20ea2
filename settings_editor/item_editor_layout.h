#pragma once
// Where everything sits in the item editor (TFrm_SetSub), in client pixels
// of the window, or of the page or the name strip that holds a control.
// Each control takes its place from here.
//
// A few labels depart from the form's design by a few pixels, so that their
// Japanese text is whole: a 12 px text needs a 14 px row, and a label may not
// lie under the name strip, whose bottom is at 61 in a page. Each departure
// says so beside it, with the place the design gives.

#include "platform/types.h"

namespace qpad::editor::item_editor_layout {

using platform::LayoutRect;
using platform::Point;

constexpr Point kScreenPosition{198, 216};
constexpr int kFontPx = 12;

// The five pages, one per item kind, all at the same place.
constexpr LayoutRect kPageRect{4, 4, 289, 161};
constexpr int kTitleStripHeight = 16;
constexpr LayoutRect kTitleStripRect{0, 0, kPageRect.width, kTitleStripHeight};  // in a page

// The window: the page's left and width and 10 more, and the caption bar's
// height plus the bottom of an empty 13 px strip at 192.
constexpr int kWindowWidth = kPageRect.x + kPageRect.width + 10;
constexpr int kHeightBelowCaption = 205;

// The name strip (Panel1) over the upper part of the shown page, and in it.
constexpr LayoutRect kNamePanelRect{12, 28, 273, 37};
constexpr LayoutRect kNameLabelRect{4, 11, 32, 14};  // "名称："
constexpr LayoutRect kEditNameRect{36, 8, 229, 20};
// The name strip's bottom in a page's coordinates.
constexpr int kNameStripBottomInPage = kNamePanelRect.Bottom() - kPageRect.y;

// Under the page.
constexpr LayoutRect kSBtnCanselRect{88, 168, 101, 25};
constexpr LayoutRect kSBtnSetRect{192, 168, 101, 25};

// Panel_Moji.
constexpr LayoutRect kMojiLabelRect{8, 86, 273, 14};  // departure from 8,88: a 14 px row, ending at the memo
constexpr LayoutRect kMemoRect{8, 100, 273, 53};

// Panel_SKey.
constexpr LayoutRect kSKeyLabelRect{8, 68, 273, 14};
constexpr int kModifierBoxTop = 88;
constexpr LayoutRect kCheckBoxShiftRect{8, kModifierBoxTop, 50, 16};
constexpr LayoutRect kCheckBoxAltRect{60, kModifierBoxTop, 50, 16};
constexpr LayoutRect kCheckBoxCtrlRect{112, kModifierBoxTop, 50, 16};
constexpr LayoutRect kEditKeyInRect{8, 108, 149, 20};
constexpr LayoutRect kPlusLabelRect{168, 110, 16, 16};  // departure from 168,112: centred on the key boxes
constexpr LayoutRect kEditKeyIn2KeyRect{192, 108, 77, 20};
constexpr LayoutRect kLabelSkeyRect{8, 136, 182, 14};  // departure from 140×12: a 14 px row up to "クリア"
constexpr LayoutRect kSBtnSKeyClearRect{192, 132, 81, 21};

// Panel_App.
constexpr LayoutRect kAppLabelRect{8, 88, 277, 14};
constexpr LayoutRect kEditAppNameRect{8, 104, 269, 20};
constexpr LayoutRect kSBtnCmnDlgRect{232, 128, 45, 21};

// Panel_Ope.
constexpr LayoutRect kOpeLabelRect{4, 62, 281, 14};  // departure from 4,60: clear of the name strip
// Operations 1 to 7, by their tag.
constexpr LayoutRect OperationButtonRect(int tag) { return {4 + 40 * (tag - 1), 76, 37, 37}; }
constexpr LayoutRect kLabelOpeRect{8, 132, 273, 14};  // departure from 273×12: a 14 px row

// Panel_INet.
constexpr LayoutRect kINetLabelRect{8, 64, 273, 29};  // departure from 8,60 267×29: clear of the name strip
// Departure from 4,100: from the page's edge up to "URLを取得する", as its
// text at 18 px (144 DPI) is wider than 1.5 times its width at 12 px.
constexpr LayoutRect kINetNoteRect{1, 100, 151, 14};
constexpr LayoutRect kSBtnUrlGetRect{152, 96, 125, 21};
constexpr LayoutRect kUrlLabelRect{8, 122, 200, 14};  // departure from 8,124: a 14 px row, ending at the URL box
constexpr LayoutRect kEditUrlRect{4, 136, 277, 20};

}  // namespace qpad::editor::item_editor_layout
