#pragma once
// The test target program (tests/e2e/target) as a test drives it: started
// with a log file of its own, its window and controls found, its event log
// read back, and made to hang on request. Ended, at the latest, when the
// object goes.

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/target/test_target.h"

namespace qpad::e2e {

// One line of the target's event log.
struct TargetEvent {
  std::string control;  // main, edit, list, listview, canvas
  std::string event;    // lbuttondown, rbuttonup, vscroll, ...
  long a = 0;
  long b = 0;
  friend bool operator==(const TargetEvent& x, const TargetEvent& y) {
    return x.control == y.control && x.event == y.event && x.a == y.a && x.b == y.b;
  }
};
std::ostream& operator<<(std::ostream& out, const TargetEvent& event);

class TestTarget {
 public:
  struct Options {
    std::optional<RECT> bounds;  // the main window's outer rectangle; default the work area
  };

  // Starts the program writing its log to `logFile` and waits for its window.
  TestTarget(const std::filesystem::path& logFile, const Options& options);

  bool Started() const { return window_ != nullptr; }
  const ChildProcess& Process() const { return process_; }
  HWND Window() const { return window_; }
  HWND Control(target::ControlId id) const { return ::GetDlgItem(window_, id); }
  // A control's rectangle on the screen.
  RECT ControlRect(target::ControlId id) const;
  // The middle of a control on the screen.
  POINT ControlCentre(target::ControlId id) const;

  std::vector<TargetEvent> Events() const;
  // The events of one kind, in order.
  std::vector<TargetEvent> EventsOf(const std::string& control, const std::string& event) const;

  // From now on the target answers no message.
  void Hang() const;

 private:
  std::filesystem::path log_;
  ChildProcess process_;
  HWND window_ = nullptr;
};

}  // namespace qpad::e2e
