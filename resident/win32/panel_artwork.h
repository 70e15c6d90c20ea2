#pragma once
// The panel's look, drawn with GDI at run time: each shape's outline as a
// window region, and its picture (the round handle with a move mark, the
// joining lines, the curled corner mark, and the three buttons with their
// normal and pressed pictures). Everything is in panel coordinates, the
// 86 x 101 window.
//
// The pictures: R, a mouse with its right button marked; M, a mouse in
// front of a menu sheet, with arrows in the four scroll directions; W, a
// mouse whose left button a double arrow points at.

#include <windows.h>

#include <optional>

#include "platform/win32/unique_handle.h"
#include "resident/panel/panel_shapes.h"

namespace qpad::resident::win32 {

using UniqueRegion = platform::win32::UniqueGdiObject<HRGN>;

// The united outline of shape 1 to 4: buttons, handle, lines, corner mark.
UniqueRegion ShapeRegion(int shape);

// Draws the whole panel of `shape` into `dc` at (0, 0); `pressed` shows
// that button's pressed picture.
void PaintPanel(HDC dc, int shape, std::optional<panel::PanelButton> pressed);

}  // namespace qpad::resident::win32
