#pragma once
// The typeface of the programs' windows, which show Japanese texts.

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {

// The face for Japanese texts: "ＭＳ Ｐゴシック" where the system has it,
// else the first present of a few other proportional Japanese faces; empty
// when there is none of them. Chosen once per program.
const wchar_t* JapaneseFaceName();

// A font whose characters are `pixelHeight` pixels high in that face, or,
// without one, in the face that the font mapper picks for Shift-JIS texts.
UniqueGdiObject<HFONT> CreateJapaneseFont(int pixelHeight, int weight = FW_NORMAL);

}  // namespace qpad::platform::win32
