#pragma once
// Where everything sits in the quick-action menu window (client pixels),
// its colours and fonts, the identifiers its child windows carry, and the
// answer to its non-client hit test. The window is 224 x 386 inside its
// dialog frame: six category buttons along the top with the drag handle at
// their right, sixteen rows, and the paging and close buttons at the foot.

#include <array>
#include <cstdint>

#include "platform/dpi.h"
#include "platform/types.h"
#include "resident/menu/menu_window_types.h"

namespace qpad::resident::menu {

using platform::LayoutRect;

constexpr int32_t kMenuClientWidth = 224;
constexpr int32_t kMenuClientHeight = 386;

// RadioButton1 .. RadioButton6.
constexpr LayoutRect CategoryButtonRect(int button) { return {32 * (button - 1), 1, 32, 32}; }
constexpr LayoutRect kImagePtRect{196, 4, 25, 25};  // the drag handle
// Label0 .. Label15.
constexpr LayoutRect RowRect(int row) { return {0, 36 + 20 * row, 220, 20}; }
constexpr LayoutRect kSBtnUpRect{0, 358, 41, 28};
constexpr LayoutRect kSBtnDnRect{44, 358, 41, 28};
constexpr LayoutRect kSpeedButtonEndRect{153, 358, 65, 28};
// Panel_TIcon, the system page's title band over the category buttons and
// the drag handle.
constexpr LayoutRect kTitleBandRect{0, 0, 220, 32};

// The size the category buttons' pictures are drawn at, centred.
constexpr int32_t kCategoryPictureSize = 24;
constexpr int32_t kArrowPictureSize = 16;

// The sizes each picture's icon file holds (resident/pictures, made by
// scripts/gen-pictures.sh): its size at 96 DPI and at 125, 150, 175 and
// 200 %, so that a window at any of those scales draws an image of its own
// size instead of stretching another.
using PictureSizes = std::array<int32_t, 5>;
constexpr PictureSizes kCategoryPictureSizes{24, 30, 36, 42, 48};
constexpr PictureSizes kArrowPictureSizes{16, 20, 24, 28, 32};
constexpr PictureSizes kHandlePictureSizes{25, 31, 38, 44, 50};

// The image to load for a place `wanted` pixels wide: the largest size held
// that fits, drawn centred; the smallest when none fits.
constexpr int32_t FittingPictureSize(const PictureSizes& held, int32_t wanted) {
  int32_t best = held[0];
  for (int32_t size : held)
    if (size <= wanted && size > best) best = size;
  return best;
}

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kMenuBackground{0, 128, 128};  // teal
constexpr Rgb kCategoryButtonFace{203, 253, 149};
constexpr Rgb kSpeedButtonFace{236, 240, 240};  // the paging buttons and "閉じる"
constexpr Rgb kTitleBandColour{0, 128, 0};      // green
constexpr Rgb kTitleTextColour{255, 255, 255};
constexpr Rgb kRowTextColour{0, 0, 0};
// Even rows, odd rows (cream).
constexpr Rgb RowColour(int row) { return row % 2 == 0 ? Rgb{251, 253, 166} : Rgb{255, 251, 240}; }

constexpr int32_t kMenuFontHeight = 12;   // rows, buttons, tool-tips
constexpr int32_t kTitleFontHeight = 16;  // the title band's caption
// Space between a row's left edge and its text.
constexpr int32_t kRowTextInset = 4;

// Identifiers of the child windows: notifications, and for the tests that
// find them.
constexpr int CategoryButtonId(int button) { return 100 + button; }  // 101 .. 106
constexpr int RowId(int row) { return 200 + row; }                   // 200 .. 215
constexpr int kSBtnUpId = 300;
constexpr int kSBtnDnId = 301;
constexpr int kSpeedButtonEndId = 302;

// The window's layout at the DPI of the monitor it shows on: every figure
// above, which is the layout at 96 DPI, scaled. Rectangles scale edge by
// edge, so the rows still touch one another and the client area's edges.
class MenuGeometry {
 public:
  constexpr explicit MenuGeometry(int32_t dpi = platform::kBaseDpi) : dpi_(dpi) {}
  constexpr int32_t Dpi() const { return dpi_; }

  constexpr int32_t ClientWidth() const { return Scale(kMenuClientWidth); }
  constexpr int32_t ClientHeight() const { return Scale(kMenuClientHeight); }
  constexpr LayoutRect CategoryButton(int button) const { return Scale(CategoryButtonRect(button)); }
  constexpr LayoutRect ImagePt() const { return Scale(kImagePtRect); }
  constexpr LayoutRect Row(int row) const { return Scale(RowRect(row)); }
  constexpr LayoutRect SBtnUp() const { return Scale(kSBtnUpRect); }
  constexpr LayoutRect SBtnDn() const { return Scale(kSBtnDnRect); }
  constexpr LayoutRect SpeedButtonEnd() const { return Scale(kSpeedButtonEndRect); }
  constexpr LayoutRect TitleBand() const { return Scale(kTitleBandRect); }

  // The pictures' images: the held size that fits the scaled one.
  constexpr int32_t CategoryPictureSize() const {
    return FittingPictureSize(kCategoryPictureSizes, Scale(kCategoryPictureSize));
  }
  constexpr int32_t ArrowPictureSize() const {
    return FittingPictureSize(kArrowPictureSizes, Scale(kArrowPictureSize));
  }
  constexpr int32_t HandlePictureSize() const { return FittingPictureSize(kHandlePictureSizes, ImagePt().width); }

  constexpr int32_t MenuFontHeight() const { return Scale(kMenuFontHeight); }
  constexpr int32_t TitleFontHeight() const { return Scale(kTitleFontHeight); }
  constexpr int32_t RowTextInset() const { return Scale(kRowTextInset); }

 private:
  constexpr int32_t Scale(int32_t value) const { return platform::ScaleForDpi(value, dpi_); }
  constexpr LayoutRect Scale(LayoutRect rect) const { return platform::ScaleForDpi(rect, dpi_); }

  int32_t dpi_;
};

enum class MenuHit { Client, Caption };

// WMNCHitTest. `fromOuterCorner` is the pointer relative to the window's
// outer top-left corner. Caption, which lets the system drag the window,
// strictly inside the drag handle's rectangle; Client everywhere else, so
// that nothing else drags. The title band covers the handle.
constexpr MenuHit MenuHitTest(platform::Point fromOuterCorner, bool titleBandVisible,
                              const MenuGeometry& geometry = MenuGeometry()) {
  if (titleBandVisible) return MenuHit::Client;
  return geometry.ImagePt().StrictlyContains(fromOuterCorner) ? MenuHit::Caption : MenuHit::Client;
}

}  // namespace qpad::resident::menu
