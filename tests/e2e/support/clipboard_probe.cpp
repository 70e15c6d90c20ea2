/*
 * Reads and replaces the clipboard's Unicode text, converting between UTF-8 and wide text. Each
 * function opens the clipboard through a ClipboardHold, which closes it again when the function
 * returns, on every path.
 */
#include "tests/e2e/support/clipboard_probe.h"

#include <cstring>

#include "platform/text_codec.h"

namespace qpad::e2e {

std::optional<std::string> ClipboardText() {
  ClipboardHold hold;
  if (!hold.Held()) return std::nullopt;
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
  if (!text) return std::nullopt;
  // The text is converted while the memory is still locked, and only then unlocked.
  std::string utf8 = platform::WideToUtf8(text);
  ::GlobalUnlock(data);
  return utf8;
}

bool SetClipboardText(const std::string& utf8Text) {
  const std::wstring text = platform::Utf8ToWide(utf8Text);
  ClipboardHold hold;
  if (!hold.Held() || !::EmptyClipboard()) return false;
  // The size counts the terminating null as well, so the clipboard receives a complete wide
  // string.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (!memory) return false;
  std::memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  ::GlobalUnlock(memory);
  // Once SetClipboardData succeeds the memory belongs to the system; it is freed here only when
  // the call fails.
  if (::SetClipboardData(CF_UNICODETEXT, memory)) return true;
  ::GlobalFree(memory);
  return false;
}

}  // namespace qpad::e2e
