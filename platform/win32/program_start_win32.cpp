#include "platform/win32/program_start.h"

#include <string>

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {
namespace {

bool Start(const wchar_t* application, std::wstring commandLine, int showCommand) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into the command line, hence the own copy.
  if (!::CreateProcessW(application, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
    return false;
  UniqueKernelHandle process(started.hProcess);
  UniqueKernelHandle thread(started.hThread);
  return true;
}

}  // namespace

bool StartCommandLine(std::wstring_view commandLine, int showCommand) {
  return Start(nullptr, std::wstring(commandLine), showCommand);
}

bool StartProgramFile(const std::filesystem::path& program, int showCommand) {
  // The program's own name, quoted, stands first on its command line, as
  // programs expect.
  return Start(program.c_str(), L"\"" + program.wstring() + L"\"", showCommand);
}

}  // namespace qpad::platform::win32
