#pragma once
// Starting other programs. Neither call waits for the program or reports
// why it did not start; the callers treat a failed start as no start.

#include <windows.h>

#include <filesystem>
#include <string_view>

namespace qpad::platform::win32 {

// A command line, as the system's simple program start (WinExec) takes it:
// the program, unquoted or quoted, and its arguments. The new program's
// first window is shown with `showCommand`. False when nothing started.
bool StartCommandLine(std::wstring_view commandLine, int showCommand);

// The program file itself, without arguments. The whole path names the
// program, so a folder name with blanks cannot start another program whose
// name is the path up to a blank.
bool StartProgramFile(const std::filesystem::path& program, int showCommand);

}  // namespace qpad::platform::win32
