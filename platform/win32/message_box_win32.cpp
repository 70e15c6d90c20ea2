#include "platform/win32/message_box.h"

#include <windows.h>

#include <string>

#include "platform/text_codec.h"

namespace qpad::platform::win32 {

namespace {

int Show(std::wstring_view title, std::string_view utf8Text, UINT kind) {
  // No owner with MB_TASKMODAL: every top-level window of the thread is
  // disabled while the box is up, whichever of them is visible.
  return ::MessageBoxW(nullptr, Utf8ToWide(utf8Text).c_str(), std::wstring(title).c_str(),
                       MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST | kind);
}

}  // namespace

void ShowMessage(std::wstring_view title, std::string_view utf8Text) { Show(title, utf8Text, MB_OK); }

void ShowError(std::wstring_view title, std::string_view utf8Text) { Show(title, utf8Text, MB_OK | MB_ICONERROR); }

bool AskYesNo(std::wstring_view title, std::string_view utf8Text) {
  return Show(title, utf8Text, MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) == IDYES;
}

}  // namespace qpad::platform::win32
