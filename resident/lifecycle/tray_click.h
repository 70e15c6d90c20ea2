#pragma once
// Which of the tray icon's mouse messages make a click. A left press and
// release on the icon is a click, taken at the release; a double click
// (press, release, double-click press, release) counts as one click, its
// first half; the right button does nothing.

#include <cstdint>

namespace qpad::resident::lifecycle {

// The mouse messages that the tray passes on, as the system numbers them.
constexpr uint32_t kTrayLeftButtonDown = 0x0201;    // WM_LBUTTONDOWN
constexpr uint32_t kTrayLeftButtonUp = 0x0202;      // WM_LBUTTONUP
constexpr uint32_t kTrayLeftButtonDouble = 0x0203;  // WM_LBUTTONDBLCLK

class TrayClickFilter {
 public:
  // True when `mouseMessage` completes a click.
  bool OnMouseMessage(uint32_t mouseMessage) {
    switch (mouseMessage) {
      case kTrayLeftButtonDown:
        pressed_ = true;
        return false;
      case kTrayLeftButtonDouble:
        pressed_ = false;  // the second half of a double click
        return false;
      case kTrayLeftButtonUp: {
        bool click = pressed_;
        pressed_ = false;
        return click;
      }
      default:
        return false;
    }
  }

 private:
  bool pressed_ = false;
};

}  // namespace qpad::resident::lifecycle
