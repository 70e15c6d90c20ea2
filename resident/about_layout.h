#pragma once
// Where everything sits in the version box (TAboutBox), in client pixels.
// Panel1 is only drawn, as an edge; what it holds is given here in the
// box's client coordinates (the panel lies at 8,8, so a place 88,16 in the
// panel is 96,24 here). The labels at a point take the size of their text.

#include <array>
#include <cstdint>

#include "platform/dpi.h"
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
// The sizes of the program icon (resident/pictures/qpad.ico) from 64 up:
// the box loads the smallest that covers its picture at its DPI.
constexpr std::array<int32_t, 4> kProgramIconSizes{64, 80, 96, 128};
constexpr Point kProductNamePlace{96, 24};
constexpr Point kVersionPlace{96, 48};
constexpr LayoutRect kLabelVerRect{144, 48, 97, 13};
constexpr Point kCopyrightPlace{16, 80};
constexpr LayoutRect kOkButtonRect{203, 76, 75, 25};

// The box at the DPI of the monitor it shows on: the figures above, which
// are its layout at 96 DPI, scaled (rectangles edge by edge).
class AboutGeometry {
 public:
  constexpr explicit AboutGeometry(int32_t dpi = platform::kBaseDpi) : dpi_(dpi) {}
  constexpr int32_t Dpi() const { return dpi_; }

  constexpr int32_t ClientWidth() const { return Scale(kClientWidth); }
  constexpr int32_t ClientHeight() const { return Scale(kClientHeight); }
  constexpr int32_t FontHeight() const { return Scale(kFontHeight); }
  constexpr LayoutRect Panel1() const { return Scale(kPanel1Rect); }
  constexpr LayoutRect ProgramIcon() const { return Scale(kProgramIconRect); }
  constexpr Point ProductNamePlace() const { return platform::ScaleForDpi(kProductNamePlace, dpi_); }
  constexpr Point VersionPlace() const { return platform::ScaleForDpi(kVersionPlace, dpi_); }
  constexpr LayoutRect LabelVer() const { return Scale(kLabelVerRect); }
  constexpr Point CopyrightPlace() const { return platform::ScaleForDpi(kCopyrightPlace, dpi_); }
  constexpr LayoutRect OkButton() const { return Scale(kOkButtonRect); }

  // The icon image to load: the smallest held one that covers the picture,
  // the largest when none does; it is drawn into ProgramIcon().
  constexpr int32_t ProgramIconSize() const {
    const LayoutRect picture = ProgramIcon();
    const int32_t wanted = picture.width > picture.height ? picture.width : picture.height;
    for (int32_t size : kProgramIconSizes)
      if (size >= wanted) return size;
    return kProgramIconSizes.back();
  }

 private:
  constexpr int32_t Scale(int32_t value) const { return platform::ScaleForDpi(value, dpi_); }
  constexpr LayoutRect Scale(LayoutRect rect) const { return platform::ScaleForDpi(rect, dpi_); }

  int32_t dpi_;
};

// The box's outer top-left corner, centred on `monitor` (the screen, on one
// monitor), for an outer size of `width` x `height`.
constexpr Point CentredOn(platform::Rect monitor, int32_t width, int32_t height) {
  return {monitor.left + (monitor.right - monitor.left - width) / 2,
          monitor.top + (monitor.bottom - monitor.top - height) / 2};
}

}  // namespace qpad::resident::about_layout
