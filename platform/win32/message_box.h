#pragma once
// The programs' standard message box: the application's title as caption,
// one OK button, modal to every window of the program, in front.

#include <string_view>

namespace qpad::platform::win32 {

void ShowMessage(std::wstring_view title, std::string_view utf8Text);

// The same box with the error sign, for an action that could not be done.
void ShowError(std::wstring_view title, std::string_view utf8Text);

// The same box with a warning sign and "はい"/"いいえ" ("いいえ" the default):
// true for "はい".
bool AskYesNo(std::wstring_view title, std::string_view utf8Text);

}  // namespace qpad::platform::win32
