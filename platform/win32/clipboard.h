#pragma once
// Placing text on the clipboard.

#include <windows.h>

#include <string_view>

namespace qpad::platform::win32 {

// Replaces the clipboard's contents with `text` as CF_UNICODETEXT, `owner`
// becoming the clipboard's owner. False when the clipboard cannot be opened
// (another program holds it open) or the text cannot be stored.
bool PutClipboardText(HWND owner, std::wstring_view text);

}  // namespace qpad::platform::win32
