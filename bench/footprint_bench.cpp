// What Qpad costs in memory: its private memory (PrivateUsage of
// PROCESS_MEMORY_COUNTERS_EX) and working set once it has shown its panel
// and its menu, against a bare window program (bare_window.cpp) started
// the same way in the same run. Both are read from outside, as a task
// manager reads them, after the figures have settled. Run under the Wine
// bench by scripts/bench-footprint.sh; the figures go into the README.
//
// Wine 8 answers PrivateUsage with 0, for other processes and for the
// asking one alike. Under Wine the bench reads the nearest figure from the
// Linux side instead: the process's resident anonymous memory and swap
// (RssAnon + VmSwap of its /proc status, read through Wine's Z: drive, the
// process found by its command line); the working set is the resident set
// there (VmRSS), as Wine reports it. The thread counts are printed too:
// under Wine every thread holds about 1 MB of its stack resident, however
// little it does and whatever stack size it asked for.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "resident/menu/menu_layout.h"
#include "tests/e2e/support/bench_paths.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/hook_link_probe.h"
#include "tests/e2e/support/pointer_driver.h"
#include "tests/e2e/support/test_folder.h"
#include "tests/e2e/support/wait.h"
#include "tests/e2e/support/window_probe.h"

namespace {

using namespace qpad::e2e;

// A tap that shows the panel, away from the places of the menu.
constexpr POINT kPanelTapAt = {400, 300};
// The figures count as settled when two readings this far apart differ by
// less than kSettledShare; the reading is taken after kSettleLimit anyway.
constexpr std::chrono::milliseconds kSettleStep{500};
constexpr std::chrono::milliseconds kSettleLimit{15000};
constexpr double kSettledShare = 0.01;

struct Footprint {
  double privateMb = 0;
  double workingSetMb = 0;
  double peakWorkingSetMb = 0;
};

bool UnderWine() {
  HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The /proc folder (as a Windows path) of the Wine process whose command
// line names `program`; empty when there is none.
std::filesystem::path ProcFolderOf(const std::filesystem::path& program) {
  const std::string wanted = Lower(program.u8string());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(L"Z:\\proc", error)) {
    const std::wstring name = entry.path().filename().wstring();
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](wchar_t c) { return std::iswdigit(c); })) continue;
    std::ifstream file(entry.path() / "cmdline", std::ios::binary);
    std::string commandLine((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (Lower(commandLine).find(wanted) != std::string::npos) return entry.path();
  }
  return {};
}

// Resident anonymous memory plus swap, and the resident set, from Linux's
// /proc status of the process, in MB.
std::optional<Footprint> ReadLinuxStatus(const std::filesystem::path& procFolder) {
  std::ifstream file(procFolder / "status");
  if (!file) return std::nullopt;
  Footprint f;
  bool anonymous = false, resident = false;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string key;
    double kb = 0;
    if (!(fields >> key >> kb)) continue;
    if (key == "RssAnon:" || key == "VmSwap:") f.privateMb += kb / 1024, anonymous = true;
    if (key == "VmRSS:") f.workingSetMb = kb / 1024, resident = true;
    if (key == "VmHWM:") f.peakWorkingSetMb = kb / 1024;
  }
  if (!anonymous || !resident) return std::nullopt;
  return f;
}

// Set when the figures come from Linux's /proc (under Wine).
std::optional<Footprint> ReadFootprint(DWORD processId, const std::filesystem::path& procFolder) {
  if (!procFolder.empty()) return ReadLinuxStatus(procFolder);
  HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return std::nullopt;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  const BOOL read =
      ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  ::CloseHandle(process);
  if (!read) return std::nullopt;
  constexpr double kMb = 1024.0 * 1024.0;
  return Footprint{counters.PrivateUsage / kMb, counters.WorkingSetSize / kMb, counters.PeakWorkingSetSize / kMb};
}

// The reading once two in a row agree.
std::optional<Footprint> SettledFootprint(DWORD processId, const std::filesystem::path& procFolder) {
  std::optional<Footprint> last = ReadFootprint(processId, procFolder);
  const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
  while (last && std::chrono::steady_clock::now() < deadline) {
    ::Sleep(static_cast<DWORD>(kSettleStep.count()));
    std::optional<Footprint> now = ReadFootprint(processId, procFolder);
    if (!now) return std::nullopt;
    const bool settled = now->privateMb <= last->privateMb * (1 + kSettledShare) &&
                         now->privateMb >= last->privateMb * (1 - kSettledShare) &&
                         now->workingSetMb <= last->workingSetMb * (1 + kSettledShare) &&
                         now->workingSetMb >= last->workingSetMb * (1 - kSettledShare);
    last = now;
    if (settled) break;
  }
  return last;
}

int ThreadCount(DWORD processId) {
  HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == processId) ++count;
  ::CloseHandle(snapshot);
  return count;
}

void Print(const char* name, const Footprint& f, int threads) {
  std::printf("%-28s %10.2f %12.2f %12.2f %8d\n", name, f.privateMb, f.workingSetMb, f.peakWorkingSetMb, threads);
}

int Fail(const char* what) {
  std::printf("footprint bench: %s\n", what);
  return 1;
}

// Where the figures of the process started from `program` are read: its
// /proc folder under Wine, nothing (the system's counters) elsewhere.
std::optional<std::filesystem::path> FiguresSource(const std::filesystem::path& program) {
  if (!UnderWine()) return std::filesystem::path();
  std::filesystem::path folder = ProcFolderOf(program);
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace

int wmain() {
  // The bare window program, started as a user starts a program.
  const std::filesystem::path bareProgram = BuildTree() / "tests-bin" / "bare_window.exe";
  ChildProcess bare(bareProgram);
  if (!bare.Started() || !WaitUntil([&] { return FindVisibleProcessWindow(bare.Id(), L"QpadBenchBareWindow"); }))
    return Fail("the bare window program did not show its window");
  const std::optional<std::filesystem::path> bareSource = FiguresSource(bareProgram);
  if (!bareSource) return Fail("the bare window program is not in /proc");
  const std::optional<Footprint> bareFigures = SettledFootprint(bare.Id(), *bareSource);
  if (!bareFigures) return Fail("the bare window program's memory could not be read");

  // Qpad on the shipped data, from a folder of its own.
  TestFolder folder("bench.footprint", kShippedDataSet);
  ChildProcess qpad(folder.PathOf("Qpad.exe"));
  HWND panel = nullptr;
  const bool running =
      qpad.Started() && WaitUntil([&] {
        panel = FindProcessWindow(qpad.Id(), L"TFrm_MSup");
        return panel && ReadHookLink().window == panel && FindProcessWindow(qpad.Id(), L"TFrm_PopMenu");
      });
  if (!running) return Fail("Qpad did not finish its start-up");
  const std::optional<std::filesystem::path> qpadSource = FiguresSource(folder.PathOf("Qpad.exe"));
  if (!qpadSource) return Fail("Qpad is not in /proc");
  // Its first display tick hides the window that start-up showed.
  WaitUntil([&] { return !::IsWindowVisible(panel); });
  const std::optional<Footprint> started = SettledFootprint(qpad.Id(), *qpadSource);

  // The panel once, then the menu on its system page from the tray icon,
  // closed with its close button.
  PointerDriver pointer;
  pointer.Tap(kPanelTapAt);
  if (!WaitUntil([&] { return ::IsWindowVisible(panel) != FALSE; })) return Fail("the panel did not show");
  HWND menu = FindProcessWindow(qpad.Id(), L"TFrm_PopMenu");
  pointer.Tap({::GetSystemMetrics(SM_CXSCREEN) - 15, ::GetSystemMetrics(SM_CYSCREEN) - 10});
  if (!WaitUntil([&] { return ::IsWindowVisible(menu) != FALSE; })) return Fail("the menu did not show");
  RECT close{};
  ::GetWindowRect(::GetDlgItem(menu, qpad::resident::menu::kSpeedButtonEndId), &close);
  pointer.Tap({(close.left + close.right) / 2, (close.top + close.bottom) / 2});
  if (!WaitUntil([&] { return !::IsWindowVisible(menu); })) return Fail("the menu did not close");
  const std::optional<Footprint> used = SettledFootprint(qpad.Id(), *qpadSource);
  if (!started || !used) return Fail("Qpad's memory could not be read");

  std::printf("%s\n", qpadSource->empty()
                          ? "PROCESS_MEMORY_COUNTERS_EX: PrivateUsage, WorkingSetSize, PeakWorkingSetSize"
                          : "Linux /proc status under Wine: RssAnon + VmSwap, VmRSS, VmHWM");
  std::printf("%-28s %10s %12s %12s %8s   (MB)\n", "program", "private", "working set", "peak WS", "threads");
  const int qpadThreads = ThreadCount(qpad.Id());
  Print("bare window program", *bareFigures, ThreadCount(bare.Id()));
  Print("Qpad after start", *started, qpadThreads);
  Print("Qpad after panel and menu", *used, qpadThreads);
  std::printf("\nQpad / bare window program:  private %.2f, working set %.2f\n",
              used->privateMb / bareFigures->privateMb, used->workingSetMb / bareFigures->workingSetMb);

  ::PostMessageW(panel, WM_CLOSE, 0, 0);
  qpad.WaitForExit();
  ::PostMessageW(FindProcessWindow(bare.Id(), L"QpadBenchBareWindow"), WM_CLOSE, 0, 0);
  bare.WaitForExit();
  return 0;
}
