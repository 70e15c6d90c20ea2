// What the mouse hook costs the user's pointer. Times 2,000 synthesized
// clicks (press and release sent together, until the release reaches a
// window of this program) with no hook, with the bench's two reference
// hooks in a process of their own (one that only passes events on, one that
// also posts each code to its host, which takes them from its queue), with
// Qpad running idle, and with Qpad's thread inside the 520 ms wait of its R
// button; prints median and 99th percentile with their ratios. Run under
// the Wine bench by scripts/bench-hook.sh.
//
// A configuration is a name, a set-up that holds while the object it
// returns lives, and the way a round's clicks are sent; a new case is one
// more entry of Configurations().
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/window.h"
#include "resident/panel/panel_shapes.h"
#include "tests/e2e/support/bench_paths.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/hook_link_probe.h"
#include "tests/e2e/support/ini_text.h"
#include "tests/e2e/support/pointer_driver.h"
#include "tests/e2e/support/test_folder.h"
#include "tests/e2e/support/wait.h"
#include "tests/e2e/support/window_probe.h"

namespace {

using namespace qpad::e2e;

// The configurations take turns, a share of the clicks each round, so that
// a change in the load of the machine meets all of them alike.
constexpr int kRounds = 5;
constexpr int kWarmUpClicks = 20;      // per configuration and round
constexpr int kMeasuredClicks = 2000;  // per configuration, over all rounds
constexpr POINT kClickAt = {512, 384};
// Every wait of the bench is bounded: a click whose release has not come in
// this time is counted as lost, and the bench goes on.
constexpr std::chrono::milliseconds kLostClickLimit{5000};
// Where the R button's wait is set up: a tap on the click target away from
// kClickAt, so that the panel (shape 4, up and left of the tap) leaves
// kClickAt free and R's right click lands on the click target.
constexpr POINT kPanelTapAt = {440, 300};
// R's right click follows its tap after 520 ms and the cursor's placing
// (at most about 350 ms more); a cycle whose right click has not come in
// this time is given up, its clicks left out.
constexpr std::chrono::milliseconds kRClickLimit{5000};
// Taps per panel showing: the first tap after an R click may be the one that
// the release guard or the skipped release takes.
constexpr int kPanelTaps = 4;
// An R wait round gives up after this many cycles that did not complete.
constexpr int kBrokenCycleLimit = 3;

constexpr wchar_t kBareHookArgument[] = L"--bare-hook";
constexpr wchar_t kPostingHookArgument[] = L"--posting-hook";
constexpr wchar_t kHookHostReady[] = L"QpadBenchHookHostReady";
constexpr wchar_t kHookHostStop[] = L"QpadBenchHookHostStop";

// A window under the click point that counts the releases it receives, and
// the right presses (R's synthesized click ends its wait with one).
class ClickTarget final : public qpad::platform::win32::Window {
 public:
  bool Create() {
    qpad::platform::win32::WindowDescription description;
    description.className = L"QpadBenchClickTarget";
    description.caption = L"hook bench";
    description.style = WS_POPUP | WS_VISIBLE;
    description.exStyle = WS_EX_TOPMOST;
    description.bounds = {kClickAt.x - 100, kClickAt.y - 100, kClickAt.x + 100, kClickAt.y + 100};
    description.background = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    return CreateNativeWindow(description);
  }
  int releases = 0;
  int rightPresses = 0;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONUP) ++releases;
    if (message == WM_RBUTTONDOWN) ++rightPresses;
    if (message == WM_CONTEXTMENU) return 0;
    return Default(message, wParam, lParam);
  }
};

INPUT MouseInput(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = kClickAt.x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = kClickAt.y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  return input;
}

using Clock = std::chrono::steady_clock;

DWORD MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<DWORD>(left) : 0;
}

// Microseconds from sending the click to its release arriving; negative when
// it has not arrived within kLostClickLimit (other messages that keep coming
// meanwhile do not extend that limit).
double TimeOneClick(ClickTarget& target) {
  INPUT click[] = {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)};
  LARGE_INTEGER frequency, start, end;
  ::QueryPerformanceFrequency(&frequency);
  const int before = target.releases;
  const Clock::time_point deadline = Clock::now() + kLostClickLimit;
  ::QueryPerformanceCounter(&start);
  ::SendInput(2, click, sizeof(INPUT));
  while (target.releases == before) {
    const DWORD left = MillisecondsUntil(deadline);
    if (left == 0 || ::MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT) == WAIT_TIMEOUT) return -1;
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  ::QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

struct Figures {
  double median = 0;
  double p99 = 0;
  int lost = 0;
  int brokenCycles = 0;
};

struct Samples {
  std::vector<double> times;
  int lost = 0;
  // R wait only: cycles given up, because the panel did not show or R's
  // right click did not come.
  int brokenCycles = 0;
};

void Note(Samples& samples, double time) {
  if (time < 0) ++samples.lost;
  else samples.times.push_back(time);
}

void MeasureRound(ClickTarget& target, Samples& samples) {
  for (int i = 0; i < kWarmUpClicks; ++i) TimeOneClick(target);
  for (int i = 0; i < kMeasuredClicks / kRounds; ++i) Note(samples, TimeOneClick(target));
}

HWND QpadPanel(DWORD qpad) { return FindProcessWindow(qpad, L"TFrm_MSup"); }

constexpr int kPanelTapShape = 4;
static_assert(kPanelTapAt.x >= qpad::resident::panel::kShapeWidth &&
                  kPanelTapAt.y >= qpad::resident::panel::kShapeHeight,
              "shape 4 opens there");

// The panel is up where a tap at kPanelTapAt puts it. Being visible is not
// enough: a Qpad just started shows its window off-screen until its first
// display tick hides it, and a tap meant for R would go off the desktop.
bool PanelShownForTap(HWND panel) {
  const qpad::platform::Point topLeft =
      qpad::resident::panel::PanelTopLeft(kPanelTapShape, {kPanelTapAt.x, kPanelTapAt.y});
  RECT rect{};
  return ::IsWindowVisible(panel) && ::GetWindowRect(panel, &rect) && rect.left == topLeft.x && rect.top == topLeft.y;
}

// Taps until the panel shows. A panel still up (the off-screen one at
// start-up) would take no notice of the tap, so each tap waits until it is
// hidden.
bool ShowPanel(PointerDriver& pointer, HWND panel) {
  for (int attempt = 0; attempt < kPanelTaps; ++attempt) {
    WaitUntil([&] { return !::IsWindowVisible(panel); }, std::chrono::milliseconds(2500));
    pointer.Tap(kPanelTapAt);
    if (WaitUntil([&] { return PanelShownForTap(panel); }, std::chrono::milliseconds(2500))) return true;
  }
  return false;
}

POINT RButtonCenter(HWND panel) {
  RECT rect{};
  ::GetWindowRect(panel, &rect);
  const qpad::platform::Rect r = qpad::resident::panel::ButtonBounds(*qpad::resident::panel::FindShape(kPanelTapShape),
                                                                     qpad::resident::panel::PanelButton::R);
  return {rect.left + (r.left + r.right) / 2, rect.top + (r.top + r.bottom) / 2};
}

// One R wait: R tapped, clicks timed until R's own right click reaches the
// target (the click that overlaps it is left out). False, with nothing
// noted, when the right click has not come within kRClickLimit: the clicks
// after the wait would be those of an idle Qpad.
bool TimeClicksDuringRWait(ClickTarget& target, PointerDriver& pointer, HWND panel, int wanted, Samples& samples) {
  Samples cycle;
  const int rightPresses = target.rightPresses;
  pointer.Tap(RButtonCenter(panel));
  const Clock::time_point deadline = Clock::now() + kRClickLimit;
  while (static_cast<int>(cycle.times.size()) + cycle.lost < wanted && Clock::now() < deadline) {
    const double time = TimeOneClick(target);
    if (target.rightPresses != rightPresses) break;
    Note(cycle, time);
  }
  const bool rightClickCame = WaitUntil([&] { return target.rightPresses != rightPresses; }, kRClickLimit);
  if (!rightClickCame) return false;
  samples.times.insert(samples.times.end(), cycle.times.begin(), cycle.times.end());
  samples.lost += cycle.lost;
  // R hides the panel after its click; the next cycle's taps wait for that.
  return true;
}

// Clicks while Qpad's thread waits inside the R button's handler, cycle by
// cycle: the panel is shown, R tapped, and the clicks up to R's right click
// are timed. A cycle that cannot complete is counted and given up.
void MeasureDuringRWait(ClickTarget& target, Samples& samples, DWORD qpad) {
  PointerDriver pointer;
  const HWND panel = QpadPanel(qpad);
  const int wanted = kMeasuredClicks / kRounds;
  const size_t measuredBefore = samples.times.size() + static_cast<size_t>(samples.lost);
  auto measured = [&] { return static_cast<int>(samples.times.size() + samples.lost - measuredBefore); };
  int broken = 0;
  while (measured() < wanted && broken < kBrokenCycleLimit) {
    if (!ShowPanel(pointer, panel) || !TimeClicksDuringRWait(target, pointer, panel, wanted - measured(), samples)) {
      ++broken;
      ++samples.brokenCycles;
    }
  }
}

Figures Summarize(Samples samples) {
  Figures figures;
  figures.lost = samples.lost;
  figures.brokenCycles = samples.brokenCycles;
  std::vector<double>& times = samples.times;
  if (times.empty()) return figures;
  std::sort(times.begin(), times.end());
  figures.median = times[times.size() / 2];
  figures.p99 = times[static_cast<size_t>(std::ceil(0.99 * times.size())) - 1];
  return figures;
}

using Hold = std::shared_ptr<void>;

Hold NoHook() { return std::make_shared<int>(0); }

// A reference hook runs in a process of its own, as Qpad's does.
Hold ReferenceHook(const wchar_t* kind) {
  HANDLE ready = ::CreateEventW(nullptr, TRUE, FALSE, kHookHostReady);
  HANDLE stop = ::CreateEventW(nullptr, TRUE, FALSE, kHookHostStop);
  ::ResetEvent(ready);
  ::ResetEvent(stop);
  auto host = std::make_shared<ChildProcess>(BuildTree() / "tests-bin" / "hook_bench.exe", kind);
  bool started = host->Started() && ::WaitForSingleObject(ready, 30000) == WAIT_OBJECT_0;
  ::CloseHandle(ready);
  if (!started) {
    ::CloseHandle(stop);
    return nullptr;
  }
  return Hold(host.get(), [host, stop](void*) {
    ::SetEvent(stop);
    host->WaitForExit();
    ::CloseHandle(stop);
  });
}

// Qpad with the assistant on, in a folder of its own; the panel comes 200 ms
// after a tap. Its process id is left in `qpadId`.
Hold QpadRunning(DWORD* qpadId = nullptr) {
  auto folder = std::make_shared<TestFolder>("bench.hook_cost", "basic");
  folder->Write("Qpad.ini", WithIniValue(folder->Read("Qpad.ini"), "SBTIMESET", "SbTime_ck", "2"));
  auto qpad = std::make_shared<ChildProcess>(folder->PathOf("Qpad.exe"));
  bool running = qpad->Started() && WaitUntil([&] {
                   HWND main = FindProcessWindow(qpad->Id(), L"TFrm_MSup");
                   return main && ReadHookLink().window == main;
                 });
  if (!running) return nullptr;
  if (qpadId) *qpadId = qpad->Id();
  return Hold(qpad.get(), [qpad, folder](void*) {
    ::PostMessageW(FindProcessWindow(qpad->Id(), L"TFrm_MSup"), WM_CLOSE, 0, 0);
    qpad->WaitForExit();
  });
}

using Measure = std::function<void(ClickTarget&, Samples&)>;

struct Configuration {
  const char* name;
  std::function<Hold()> enter;
  Measure measure = MeasureRound;
};

std::vector<Configuration> Configurations() {
  static DWORD waitingQpad = 0;
  return {
      {"no hook", NoHook},
      {"bare hook", [] { return ReferenceHook(kBareHookArgument); }},
      {"posting hook", [] { return ReferenceHook(kPostingHookArgument); }},
      {"Qpad running", [] { return QpadRunning(); }},
      {"Qpad in R wait", [] { return QpadRunning(&waitingQpad); },
       [](ClickTarget& target, Samples& samples) { MeasureDuringRWait(target, samples, waitingQpad); }},
  };
}

template <typename Function>
Function* Export(HMODULE library, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

// The process of a reference hook: a thread with a queue, as a program has,
// which the posting hook's codes reach.
int HostReferenceHook(bool posting) {
  HMODULE library = ::LoadLibraryW((BuildTree() / "tests-bin" / "bare_mouse_hook.dll").c_str());
  auto startBare = Export<bool()>(library, "StartBareHook");
  auto startPosting = Export<bool(HWND)>(library, "StartPostingHook");
  auto end = Export<void()>(library, "EndHook");
  if (!startBare || !startPosting || !end) return 1;
  HWND receiver = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (!(posting ? startPosting(receiver) : startBare())) return 1;
  HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, kHookHostReady);
  HANDLE stop = ::OpenEventW(SYNCHRONIZE, FALSE, kHookHostStop);
  ::SetEvent(ready);
  while (::MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  end();
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1 && std::wstring(argv[1]) == kBareHookArgument) return HostReferenceHook(false);
  if (argc > 1 && std::wstring(argv[1]) == kPostingHookArgument) return HostReferenceHook(true);

  ClickTarget target;
  if (!target.Create()) return 1;
  std::printf(
      "%d clicks per configuration in %d rounds, microseconds from SendInput\n"
      "to the release arriving at a window of the bench\n\n",
      kMeasuredClicks, kRounds);
  const std::vector<Configuration> configurations = Configurations();
  std::vector<Samples> samples(configurations.size());
  for (int round = 0; round < kRounds; ++round) {
    for (size_t c = 0; c < configurations.size(); ++c) {
      Hold hold = configurations[c].enter();
      if (!hold) {
        std::printf("%s could not be set up\n", configurations[c].name);
        return 1;
      }
      configurations[c].measure(target, samples[c]);
    }
  }
  std::printf("%-14s %10s %10s %6s %8s\n", "configuration", "median", "p99", "lost", "clicks");
  std::vector<std::pair<std::string, Figures>> results;
  for (size_t c = 0; c < configurations.size(); ++c) {
    Figures figures = Summarize(samples[c]);
    std::printf("%-14s %10.0f %10.0f %6d %8d\n", configurations[c].name, figures.median, figures.p99, figures.lost,
                static_cast<int>(samples[c].times.size()));
    results.emplace_back(configurations[c].name, figures);
  }
  auto ratio = [&](size_t a, size_t b, double Figures::*field) {
    return results[a].second.*field / results[b].second.*field;
  };
  std::printf("\nbare hook / no hook:    median %.2f, p99 %.2f\n", ratio(1, 0, &Figures::median),
              ratio(1, 0, &Figures::p99));
  std::printf("posting hook / bare:     median %.2f, p99 %.2f\n", ratio(2, 1, &Figures::median),
              ratio(2, 1, &Figures::p99));
  std::printf("Qpad / bare hook:       median %.2f, p99 %.2f\n", ratio(3, 1, &Figures::median),
              ratio(3, 1, &Figures::p99));
  std::printf("Qpad / posting hook:    median %.2f, p99 %.2f\n", ratio(3, 2, &Figures::median),
              ratio(3, 2, &Figures::p99));
  std::printf("R wait / Qpad idle:     median %.2f, p99 %.2f\n", ratio(4, 3, &Figures::median),
              ratio(4, 3, &Figures::p99));
  std::printf("R wait cycles given up (panel not shown, or R's right click missing): %d\n",
              results[4].second.brokenCycles);
  return 0;
}
