#pragma once
// Where everything sits in the version box (TAboutBox), in client pixels.
// Panel1 is only drawn, as an edge; what it holds is given here in the
// box's client coordinates (the panel lies at 8,8, so a place 88,16 in the
// panel is 96,24 here). The labels at a point take the size of their text.

#include "platform/types.h"

namespace qpad::resident::about_layout {

using platform::LayoutRect;
using platform::Point;

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 110;
constexpr int kFontHeight = 12;

constexpr LayoutRect kPanel1Rect{8, 8, 281, 97};
constexpr LayoutRect kProgramIconRect{16, 16, 61, 57};
constexpr int kProgramIconSize = 64;  // loaded at this size, drawn stretched into kProgramIconRect
constexpr Point kProductNamePlace{96, 24};
constexpr Point kVersionPlace{96, 48};
constexpr LayoutRect kLabelVerRect{144, 48, 97, 13};
constexpr Point kCopyrightPlace{16, 80};
constexpr LayoutRect kOkButtonRect{203, 76, 75, 25};

}  // namespace qpad::resident::about_layout
