#include "platform/win32/clipboard.h"

#include <cstring>

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {

bool PutClipboardText(HWND owner, std::wstring_view text) {
  // The memory is made ready first, so that a failure cannot leave the
  // clipboard emptied.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return false;
  auto* target = static_cast<wchar_t*>(::GlobalLock(memory.Get()));
  if (!target) return false;
  std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
  target[text.size()] = L'\0';
  ::GlobalUnlock(memory.Get());

  ClipboardSession clipboard(owner);
  if (!clipboard.IsOpen() || !::EmptyClipboard()) return false;
  if (!::SetClipboardData(CF_UNICODETEXT, memory.Get())) return false;
  memory.Release();  // the clipboard owns it now
  return true;
}

}  // namespace qpad::platform::win32
