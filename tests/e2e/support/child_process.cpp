/*
 * Starts a program, watches it and ends it through one owned process handle. A failed start only
 * records the error and leaves the handle empty, so Alive and WaitForExit answer false, ExitCode
 * gives nullopt and End does nothing. End releases the handle, so later calls behave as after a
 * failed start.
 */
#include "tests/e2e/support/child_process.h"

#include <string>

namespace qpad::e2e {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::wstring& arguments) {
  // The program's path is quoted, so a folder with a blank in its name still reaches the child as
  // one argument.
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  std::wstring folder = program.parent_path().wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // commandLine.data() is passed because CreateProcessW takes the command line as a writable
  // buffer; no handles are inherited, and the working folder is the program's own.
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &info)) {
    startError_ = ::GetLastError();
    return;
  }
  ::CloseHandle(info.hThread);
  process_.Reset(info.hProcess);
  processId_ = info.dwProcessId;
  threadId_ = info.dwThreadId;
}

bool ChildProcess::Alive() const { return process_ && ::WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

bool ChildProcess::WaitForExit(std::chrono::milliseconds limit) const {
  return process_ && ::WaitForSingleObject(process_.Get(), static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
}

std::optional<DWORD> ChildProcess::ExitCode() const {
  // While the process runs there is no exit code to report, so nullopt stands for "still running".
  if (!process_ || Alive()) return std::nullopt;
  DWORD code = 0;
  ::GetExitCodeProcess(process_.Get(), &code);
  return code;
}

void ChildProcess::End() {
  if (!process_) return;
  // A process that is still running is ended with code 255; the wait of up to ten seconds lets it
  // go before the handle is released.
  if (Alive()) ::TerminateProcess(process_.Get(), 255);
  ::WaitForSingleObject(process_.Get(), 10000);
  process_.Reset();
}

}  // namespace qpad::e2e
