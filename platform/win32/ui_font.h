#pragma once
// The typeface of the programs' windows, which show Japanese texts.

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {

// A font whose characters are `pixelHeight` pixels high: "ＭＳ Ｐゴシック"
// where the system has it, else the first present of a few other Japanese
// faces, else the face that the font mapper picks for Shift-JIS texts.
UniqueGdiObject<HFONT> CreateJapaneseFont(int pixelHeight, int weight = FW_NORMAL);

}  // namespace qpad::platform::win32
