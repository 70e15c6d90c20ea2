/*
 * Runs the target program for a test. The constructor starts it from the build tree's tests-bin
 * folder with a log path and optional bounds, then polls until a visible window of the target's
 * main class appears in that process. Control lookups go through that window. Each call to Events
 * rereads the log file, so it returns every line the target has written so far.
 */
#include "tests/e2e/support/test_target.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "tests/e2e/support/bench_paths.h"
#include "tests/e2e/support/wait.h"
#include "tests/e2e/support/window_probe.h"

namespace qpad::e2e {
namespace {

// The log path is quoted so a blank in it survives; the corners become left, top, width and
// height, e.g. right 900 and bottom 650 from left 100 and top 50 give "--bounds 100 50 800 600".
std::wstring Arguments(const std::filesystem::path& logFile, const TestTarget::Options& options) {
  std::wstring arguments = L"--log \"" + logFile.wstring() + L"\"";
  if (options.bounds) {
    const RECT& b = *options.bounds;
    arguments += L" --bounds " + std::to_wstring(b.left) + L" " + std::to_wstring(b.top) + L" " +
                 std::to_wstring(b.right - b.left) + L" " + std::to_wstring(b.bottom - b.top);
  }
  return arguments;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TargetEvent& event) {
  return out << event.control << ' ' << event.event << ' ' << event.a << ' ' << event.b;
}

TestTarget::TestTarget(const std::filesystem::path& logFile, const Options& options)
    : log_(logFile), process_(BuildTree() / "tests-bin" / target::kProgramName, Arguments(logFile, options)) {
  // window_ stays null, so Started() is false without waiting out the limit.
  if (!process_.Started()) return;
  WaitUntil([&] {
    HWND window = FindProcessWindow(process_.Id(), target::kMainClass);
    // window_ is set only once the window is both found and visible.
    if (!window || !IsVisible(window)) return false;
    window_ = window;
    return true;
  });
}

RECT TestTarget::ControlRect(target::ControlId id) const { return WindowRect(Control(id)); }

POINT TestTarget::ControlCentre(target::ControlId id) const {
  const RECT r = ControlRect(id);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<TargetEvent> TestTarget::Events() const {
  std::vector<TargetEvent> events;
  std::ifstream in(log_);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    TargetEvent event;
    // A line lacking any of the four fields is skipped, so a half-written last line is not read.
    if (fields >> event.control >> event.event >> event.a >> event.b) events.push_back(event);
  }
  return events;
}

std::vector<TargetEvent> TestTarget::EventsOf(const std::string& control, const std::string& event) const {
  std::vector<TargetEvent> matching;
  for (const TargetEvent& e : Events()) {
    if (e.control == control && e.event == event) matching.push_back(e);
  }
  return matching;
}

void TestTarget::Hang() const { ::PostMessageW(window_, target::kHangMessage, 0, 0); }

}  // namespace qpad::e2e
