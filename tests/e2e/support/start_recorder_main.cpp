// The start recorder (start_recorder.h): notes its own file, its command line
// and its show command in "<its path>.started.txt", then ends. The note is
// written under another name first and then renamed, so that a test never
// reads half of it.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text_codec.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH * 4] = {};
  DWORD length = ::GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
  const std::wstring file(self, length);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

  const std::filesystem::path record(file + L".started.txt");
  const std::filesystem::path partial(file + L".partial.txt");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << qpad::platform::WideToUtf8(file) << '\n'
        << qpad::platform::WideToUtf8(::GetCommandLineW()) << '\n'
        << show << '\n';
    if (!out) return 1;
  }
  std::error_code ignored;
  std::filesystem::rename(partial, record, ignored);
  return ignored ? 1 : 0;
}
